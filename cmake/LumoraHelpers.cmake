# SPDX-License-Identifier: GPL-3.0-or-later
# Tests keep the user settings (recent projects, the CO2 factor) in the build tree, never in
# the user's own; each test program has a folder of its own, because CTest runs them side by
# side and one program's clean-up must not remove what another has just written.
set(lumora_test_config ${PROJECT_BINARY_DIR}/test-config)
include(LumoraPch)

# COST SECONDS on a test program that runs for many seconds: CTest starts the slowest first, but
# knows their times only after a first run, and CI runs a fresh clone.
#
# lumora_add_gtest(NAME SOURCES... LIBS libs... [COST seconds])
# A GoogleTest executable; every TEST is registered with CTest on its own. Table rows are
# named by their suite's name generator; the printed parameter value (a byte dump for a plain
# struct) stays out of the CTest name.
function(lumora_add_gtest name)
    cmake_parse_arguments(ARG "" "COST" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_COST)
        set(ARG_COST 0)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    # A test of the core alone lacks the widget modules' macros the other precompiled set has.
    set(core_only ${ARG_LIBS})
    list(REMOVE_ITEM core_only Lumora::Core lumora_test_support)
    if(core_only)
        lumora_use_pch(${name} lumora_pch_gtest)
    else()
        lumora_use_pch(${name} lumora_pch_gtest_core)
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES COST ${ARG_COST} ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${lumora_test_config}/${name}")
endfunction()

# lumora_add_qtest(NAME SOURCES... LIBS libs... [COST seconds])
# A Qt Test executable, run headless.
function(lumora_add_qtest name)
    cmake_parse_arguments(ARG "" "COST" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_COST)
        set(ARG_COST 0)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
    lumora_use_pch(${name} lumora_pch_qtest)
    add_test(NAME ${name} COMMAND ${name})
    # Font and X libraries keep caches alive until exit; leak reports there are noise.
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;XDG_CONFIG_HOME=${lumora_test_config}/${name}"
        TIMEOUT 120 COST ${ARG_COST})
endfunction()

# A unity build, our own rather than CMake's: CMake's unity files include each source by its
# absolute path, so a clone in another folder compiles a different file and misses the compiler
# cache. Ours include them as "folder/File.cpp" from src/. Eight files a unit, as CMake does,
# keep both cores busy.
option(LUMORA_UNITY "Compile each library as a few unity files" OFF)
set(lumora_unity_batch 8)

# lumora_unity_sources(NAME <list var of .cpp files> <out var>): writes NAME's unity files.
function(lumora_unity_sources name sources_var out_var)
    set(units "")
    set(content "")
    set(count 0)
    set(sources ${${sources_var}})
    list(SORT sources)
    list(LENGTH sources total)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${source})
        string(APPEND content "#include \"${relative}\"\n")
        math(EXPR count "${count} + 1")
        math(EXPR filled "${count} % ${lumora_unity_batch}")
        if(filled EQUAL 0 OR count EQUAL total)
            list(LENGTH units index)
            set(unit ${CMAKE_CURRENT_BINARY_DIR}/${name}_unity_${index}.cpp)
            # Rewritten only when the list changes, so a new configure does not rebuild.
            file(CONFIGURE OUTPUT ${unit} CONTENT "// generated: ${name}'s sources\n${content}"
                @ONLY)
            list(APPEND units ${unit})
            set(content "")
        endif()
    endforeach()
    set(${out_var} ${units} PARENT_SCOPE)
endfunction()

# lumora_folder_library(NAME ALIAS [PURE] DEPS...)
# One static library of every .h/.cpp/.qrc in the calling folder and its subfolders except
# files named *_main.cpp (program entry points) and the test doubles under testing/; a
# header-only folder gives an interface library. ALIAS names it Lumora::ALIAS. Includes are
# written from src/ ("core/ProjectRecord.h"), so that is the only include path. Folders share
# no file lists, so adding a unit never means editing a list someone else edits.
# A PURE library (no widgets) and whatever links it see, instead of src/, a view of it that
# holds only its own folder: its sources then see only the folders of the pure libraries it
# links, so an include of a widget folder fails to build. It has no precompiled widget headers.
function(lumora_folder_library name alias)
    set(pure OFF)
    if(ARGV2 STREQUAL "PURE")
        set(pure ON)
        list(POP_FRONT ARGN)
    endif()
    set(include_root ${PROJECT_SOURCE_DIR}/src)
    if(pure)
        get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
        set(include_root ${CMAKE_CURRENT_BINARY_DIR}/include)
        file(MAKE_DIRECTORY ${include_root})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "/testing/")
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    if(compiled)
        if(LUMORA_UNITY)
            # A file marked LUMORA_UNITY_APART (one whose system headers define macros that
            # clash with Qt's names) is compiled on its own.
            foreach(source IN LISTS compiled)
                get_source_file_property(apart ${source} LUMORA_UNITY_APART)
                if(apart)
                    list(REMOVE_ITEM compiled ${source})
                endif()
            endforeach()
            lumora_unity_sources(${name} compiled unity)
            # Still sources of the library, for moc and the file lists, but compiled only
            # through the unity files.
            set_source_files_properties(${compiled} PROPERTIES HEADER_FILE_ONLY ON)
            list(APPEND sources ${unity})
        endif()
        add_library(${name} STATIC ${sources})
        if(name STREQUAL "lumora_core")
            lumora_use_pch(${name} lumora_pch_core)
        elseif(NOT pure)
            lumora_use_pch(${name} lumora_pch_widgets)
        endif()
        target_include_directories(${name} PUBLIC ${include_root})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${include_root})
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
    add_library(Lumora::${alias} ALIAS ${name})
endfunction()

# lumora_forbid_links(TARGET FORBIDDEN...)
# Fails the configure step when TARGET's link closure (its libraries, theirs, and so on) holds
# one of FORBIDDEN, e.g. a tool that must run without the widget modules. Checked once every
# folder has made its libraries.
function(lumora_forbid_links target)
    # A deferred call reads its arguments' variables when it runs: they are written out now.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
        CALL lumora_check_links [[${target}]] ${ARGN})")
endfunction()

function(lumora_check_links target)
    set(pending ${target})
    set(seen "")
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            list(APPEND pending ${aliased})
        endif()
        get_target_property(type ${current} TYPE)
        set(links "")
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            # $<LINK_ONLY:x> and the like name their library inside.
            string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
            if(link IN_LIST ARGN)
                message(FATAL_ERROR "${target} links ${link} (through ${current})")
            endif()
            list(APPEND pending ${link})
        endforeach()
    endwhile()
endfunction()
