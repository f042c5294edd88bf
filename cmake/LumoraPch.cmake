# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers. Parsing the Qt headers is most of the time of compiling one of our
# files, so each kind of target reuses one precompiled set from a small holder library instead
# of parsing them again in every file. GCC uses a precompiled header only where every macro it
# was made with is defined alike, so each holder links just the Qt modules all its users link
# (Qt6::Widgets for the widget libraries and tests, Qt6::Core for the core).
# Off: measured with the compiler cache off on two cores, it does not pay. The dialogs' tests
# and their libraries (dev) took 231 s with it against 212 s without, as making the precompiled
# sets costs what the files save; the unity release build gained about a tenth, within the
# machine's noise. `cmake --preset dev -DLUMORA_PCH=ON` tries it again.
option(LUMORA_PCH "Precompile the Qt headers" OFF)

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
