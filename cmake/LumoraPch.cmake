# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers. Parsing the Qt headers is most of the time of compiling one of our
# files, so each kind of target reuses one precompiled set from a small holder library instead
# of parsing them again in every file. A precompiled set is used only where every macro it was
# made with is defined alike, so each holder links just the Qt modules all its users link
# (Qt6::Widgets for the widget libraries and tests, Qt6::Core for the core).
# On in the dev preset, which clang builds: there they pay (the dialogs' 12 tests and the
# libraries they need, cache off, two cores: 172 s by GCC, 140 s by clang, 90 s by clang with
# these). By GCC they did not (231 s with against 212 s without): its precompiled sets are
# large and slow to make. The unity release build gains too little from them to keep.
option(LUMORA_PCH "Precompile the Qt headers" OFF)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # CMake hands clang the set and its header behind -Xclang, where the compiler cache cannot
    # see them as paths: every clone would hash its own folder and miss. The driver's own
    # options are paths the cache makes relative.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
    set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -emit-pch -include <PCH_HEADER> -x c++-header)
endif()

set(lumora_pch_core_headers
    <QString> <QStringList> <QByteArray> <QList> <QFile> <QFileInfo> <QDir> <QObject>
    <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <vector>)
set(lumora_pch_widget_headers ${lumora_pch_core_headers}
    <QWidget> <QDialog> <QLabel> <QPushButton> <QLineEdit> <QVBoxLayout> <QHBoxLayout>
    <QGridLayout> <QKeyEvent> <QApplication> <QPainter> <QTimer>)

# lumora_pch_holder(NAME HEADERS <list var> LIBS libs...)
function(lumora_pch_holder name)
    cmake_parse_arguments(ARG "" "HEADERS" "LIBS" ${ARGN})
    if(NOT LUMORA_PCH OR TARGET ${name})
        return()
    endif()
    set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// precompiled header holder\n")
    add_library(${name} STATIC ${source})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_precompile_headers(${name} PRIVATE ${${ARG_HEADERS}})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF UNITY_BUILD OFF)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # A set taken from the compiler cache was made in another clone's folder, which may be
        # gone: it carries its headers' texts and no file times, so it fits any clone.
        target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp"
            "SHELL:-Xclang -fmodules-embed-all-files")
    endif()
endfunction()

# lumora_use_pch(TARGET HOLDER): TARGET compiles with HOLDER's precompiled headers.
function(lumora_use_pch target holder)
    if(LUMORA_PCH AND TARGET ${holder})
        target_precompile_headers(${target} REUSE_FROM ${holder})
    endif()
endfunction()

lumora_pch_holder(lumora_pch_core HEADERS lumora_pch_core_headers LIBS Qt6::Core)
lumora_pch_holder(lumora_pch_widgets HEADERS lumora_pch_widget_headers LIBS Qt6::Widgets)
if(LUMORA_TESTS)
    set(lumora_pch_gtest_core_headers ${lumora_pch_core_headers} <gtest/gtest.h>)
    set(lumora_pch_gtest_headers ${lumora_pch_widget_headers} <gtest/gtest.h>)
    set(lumora_pch_qtest_headers ${lumora_pch_widget_headers} <QTest> <QSignalSpy>)
    lumora_pch_holder(lumora_pch_gtest_core HEADERS lumora_pch_gtest_core_headers
        LIBS Qt6::Core GTest::gtest)
    lumora_pch_holder(lumora_pch_gtest HEADERS lumora_pch_gtest_headers
        LIBS Qt6::Widgets GTest::gtest)
    lumora_pch_holder(lumora_pch_qtest HEADERS lumora_pch_qtest_headers
        LIBS Qt6::Widgets Qt6::Test)
endif()
