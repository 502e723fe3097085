# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source file includes a header of a folder above its own layer.
# Run as: cmake -DSOURCE_DIR=<checkout> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
# Layers from the bottom: core <- opponent/master <- opponent <- game <- files <- ui <- app;
# media sits beside ui on top of game. assets/ holds picture sizes that ui and the generators
# share. A folder without a rule of its own follows its parent's. "X/*" stands for X and every
# folder inside it; a bare name for that folder alone.
set(allowed_core core/*)
set(allowed_opponent/master core/* opponent/master)
set(allowed_opponent core/* opponent/*)
set(allowed_game core/* opponent/* game/*)
set(allowed_files core/* opponent/* game/* files/*)
set(allowed_media core/* opponent/* game/* media/*)
# Inside ui: drawn <- board, frame, dialogs <- play <- menus <- the main window at its root.
set(below_ui core/* opponent/* game/* files/* media/* assets/*)
set(allowed_ui/drawn ${below_ui} ui/drawn)
set(allowed_ui/board ${below_ui} ui/drawn ui/board)
set(allowed_ui/frame ${below_ui} ui/drawn ui/frame)
set(allowed_ui/dialogs ${below_ui} ui/drawn ui/dialogs)
set(allowed_ui/play ${below_ui} ui/drawn ui/board ui/play)
set(allowed_ui/menus ${below_ui} ui/drawn ui/board ui/play ui/menus)
set(allowed_ui ${below_ui} ui/*)
set(allowed_app core/* opponent/* game/* files/* media/* ui/* app/* assets/*)
set(allowed_tools core/* opponent/* game/* files/* tools/* assets/*)

# Whether folder $folder is one that the list $allowed names.
function(is_allowed folder allowed result)
    set(${result} FALSE PARENT_SCOPE)
    foreach(entry ${allowed})
        if(entry MATCHES "^(.*)/\\*$")
            set(base ${CMAKE_MATCH_1})
            if(folder STREQUAL base OR folder MATCHES "^${base}/")
                set(${result} TRUE PARENT_SCOPE)
                return()
            endif()
        elseif(folder STREQUAL entry)
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

set(faults "")
foreach(top core opponent game files media ui app tools)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.cpp)
    foreach(source ${sources})
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        get_filename_component(layer ${shown} DIRECTORY)
        while(NOT DEFINED allowed_${layer})
            get_filename_component(layer ${layer} DIRECTORY)
        endwhile()
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
        foreach(line ${includes})
            string(REGEX REPLACE "^[^\"]*\"(.+)/[^/\"]+\".*$" "\\1" folder "${line}")
            is_allowed(${folder} "${allowed_${layer}}" ok)
            if(NOT ok)
                string(APPEND faults "  ${shown}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes that point up the layers:\n${faults}")
endif()
