# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the program. Each is a library that lists its sources and
# owns one or more folders of src/. Its include folder,
# build/include/<library>/, holds one link per owned folder
# (build/include/varnel_config/config -> src/config), so
# "#include "config/conf_file_parser.h"" compiles only in a library that owns
# config/ or links one that does: an include that goes upward does not build.
#
# Every layer and program is written to build/layers.txt from the targets'
# own properties; the test layer_includes (tests/layering) reads that file
# and refuses what the compiler cannot see: relative includes that leave a
# folder, the inner order of a library (ORDER) and Qt headers below the Qt
# layers.

define_property(TARGET PROPERTY VARNEL_FOLDERS BRIEF_DOCS "src/ folders the target owns" FULL_DOCS "-")
define_property(TARGET PROPERTY VARNEL_ORDER BRIEF_DOCS "inner order of the target's folders" FULL_DOCS "-")
set_property(GLOBAL PROPERTY VARNEL_LAYER_TARGETS "")

# Gives `target` the include folder that exposes `folders` (PUBLIC for a
# library, PRIVATE for a program).
function(varnel_expose_folders target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(NOT IS_SYMLINK ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# varnel_layer(<target> [LIBRARY|PROGRAM] FOLDERS <folder>... USES <target>...
#              [ORDER <unit>...] SOURCES <file>...)
# Sources are relative to src/ (the .cpp files; each one's header is added).
# USES are linked PUBLIC for a library (what a
# layer uses, its users may use too). ORDER lists the units inside the
# target from the lowest up, a folder or one class as "folder/stem".
function(varnel_layer target kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FOLDERS;USES;ORDER;SOURCES")
  list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/ OUTPUT_VARIABLE sources)
  # Each source's own header goes with it, for the tools that read a
  # target's sources (moc, lupdate, IDEs).
  foreach(source ${sources})
    string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
    if(NOT header STREQUAL source AND EXISTS ${header})
      list(APPEND sources ${header})
    endif()
  endforeach()
  if(kind STREQUAL "LIBRARY")
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_executable(${target} ${sources})
    set(scope PRIVATE)
  endif()
  varnel_expose_folders(${target} ${scope} ${arg_FOLDERS})
  target_link_libraries(${target} ${scope} ${arg_USES})
  set_target_properties(${target} PROPERTIES VARNEL_FOLDERS "${arg_FOLDERS}" VARNEL_ORDER "${arg_ORDER}")
  set_property(GLOBAL APPEND PROPERTY VARNEL_LAYER_TARGETS ${target})
endfunction()

# Writes build/layers.txt: for every target made by varnel_layer, what it
# owns, links and lists, read back from the target itself. Call it once
# every target has been defined and linked.
function(varnel_write_layers)
  get_property(targets GLOBAL PROPERTY VARNEL_LAYER_TARGETS)
  set(content "")
  foreach(target ${targets})
    foreach(property VARNEL_FOLDERS LINK_LIBRARIES VARNEL_ORDER SOURCES)
      get_target_property(${property} ${target} ${property})
      if(NOT ${property})
        set(${property} "")
      endif()
      list(JOIN ${property} " " ${property})
    endforeach()
    string(REPLACE "${CMAKE_SOURCE_DIR}/src/" "" SOURCES "${SOURCES}")
    string(APPEND content "target ${target}\nfolders ${VARNEL_FOLDERS}\nlinks ${LINK_LIBRARIES}\n"
                          "order ${VARNEL_ORDER}\nsources ${SOURCES}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers.txt CONTENT "${content}" @ONLY)
endfunction()
