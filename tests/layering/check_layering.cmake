# Fails when a source file includes a header of a folder above its own in the library order, or
# when engine/ includes anything outside engine/. A test folder (tests/<folder>) stands where its
# folder does. Run as: cmake -DROOT=<source dir> -P this file.
set(order engine common ads shell arena tournament meta scenes autoplay app fuzz)

set(violations "")
foreach(folder IN LISTS order)
  list(FIND order ${folder} rank)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp
       ${ROOT}/tests/${folder}/*.h ${ROOT}/tests/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+" top "${header}")
      list(FIND order "${top}" included)
      if(source MATCHES "^engine/" AND NOT top STREQUAL "engine")
        list(APPEND violations "${source}: includes ${header} (engine/ includes only engine/)")
      elseif(included GREATER rank)
        list(APPEND violations "${source}: includes ${header} (${top} is above ${folder})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" report)
  message(FATAL_ERROR "Includes against the library order (${order}):\n${report}")
endif()
list(JOIN order " -> " shown)
message(STATUS "Includes follow the library order: ${shown}")
