# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source file includes a header of a folder above its own layer.
# Run as: cmake -DSOURCE_DIR=<checkout> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
# Layers from the bottom: core <- opponent <- game <- files <- ui <- app; media sits beside
# ui on top of game. assets/ holds picture sizes that ui and the generators share.
set(allowed_core core)
set(allowed_opponent core opponent)
set(allowed_game core opponent game)
set(allowed_files core opponent game files)
set(allowed_media core opponent game media)
set(allowed_ui core opponent game files media ui assets)
set(allowed_app core opponent game files media ui app assets)
set(allowed_tools core opponent game files tools assets)

set(faults "")
foreach(layer core opponent game files media ui app tools)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
        foreach(line ${includes})
            string(REGEX REPLACE "^[^\"]*\"([^/\"]+)/.*$" "\\1" folder "${line}")
            if(NOT folder IN_LIST allowed_${layer})
                file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
                string(APPEND faults "  ${shown}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes that point up the layers:\n${faults}")
endif()
