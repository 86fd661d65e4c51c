# Draws every picture into a fresh folder and compares it byte for byte with
# the committed ones, so a picture and the source that draws it cannot drift
# apart. Run as
#   cmake -DDRAW=<draw_pictures> -DCOMMITTED=<assets/pictures> -DWORK=<folder> -P check_pictures.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var DRAW COMMITTED WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_pictures.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${DRAW}" "${WORK}" RESULT_VARIABLE drew ERROR_VARIABLE err)
if(NOT drew EQUAL 0)
  message(FATAL_ERROR "draw_pictures failed (${drew}):\n${err}")
endif()

file(GLOB drawn RELATIVE "${WORK}" "${WORK}/*.png")
file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/*.png")
set(not_drawn ${committed})
list(REMOVE_ITEM not_drawn ${drawn})
set(not_committed ${drawn})
list(REMOVE_ITEM not_committed ${committed})
set(differ)
foreach(name IN LISTS drawn)
  if(name IN_LIST committed)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/${name}" "${COMMITTED}/${name}"
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
      list(APPEND differ ${name})
    endif()
  endif()
endforeach()

if(not_drawn OR not_committed OR differ)
  set(report "the drawing program and the committed pictures disagree:")
  foreach(what "differ;differ" "not_drawn;committed, not drawn" "not_committed;drawn, not committed")
    list(GET what 0 var)
    list(GET what 1 label)
    if(${var})
      list(JOIN ${var} " " names)
      string(APPEND report "\n  ${label}: ${names}")
    endif()
  endforeach()
  string(APPEND report "\nthe drawn pictures are in ${WORK}; if the change is meant, redraw them with"
                       "\n  draw_pictures ${COMMITTED}\nand commit them with the source.")
  message(FATAL_ERROR "${report}")
endif()
list(LENGTH drawn count)
message(STATUS "all ${count} pictures reproduced byte for byte")
