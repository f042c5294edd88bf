# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPROGRAM=<file> -DFORBIDDEN=<lib;...> -P CheckNeeded.cmake
# Fails when PROGRAM's dynamic section needs a library whose name starts with one of FORBIDDEN.
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
foreach(library IN LISTS FORBIDDEN)
    if(dynamic MATCHES "NEEDED[^\n]*\\[(${library}[^]]*)\\]")
        message(FATAL_ERROR "${PROGRAM} needs ${CMAKE_MATCH_1}")
    endif()
endforeach()
