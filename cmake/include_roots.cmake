# Include roots. A library's sources and its dependants include its headers as
# "<folder>/<file>.h", with the folder named from src/ ("tvm/tvm_solver.h",
# "tvm/ui/period_options.h"), and see nothing else of src/ through it: each
# library exports a folder of its own in the build tree that holds links to its
# source folder, so a header of a library that a target does not link is not
# found, and an include against the layers fails to build.

# quorvex_export_folder(<target> <folder>): <target> exports src/<folder>. A
# subfolder that is a library of its own (it has a CMakeLists.txt, as a
# subsystem's ui/ has) is left out; everything else in the folder, new files
# and subfolders included, is reached through it.
function(quorvex_export_folder target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  set(source ${PROJECT_SOURCE_DIR}/src/${folder})
  # Rebuilt whole at each configure, so a file moved away leaves no link behind.
  # Removing a link never touches what it points to.
  file(REMOVE_RECURSE ${root})
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${source}/*)
  set(own_libraries)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      list(APPEND own_libraries ${entry})
    endif()
  endforeach()
  if(NOT own_libraries)
    # The whole folder at once: a file added later is reached without a new link.
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
  else()
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(entry IN LISTS entries)
      if(NOT entry IN_LIST own_libraries)
        get_filename_component(name ${entry} NAME)
        file(CREATE_LINK ${entry} ${root}/${folder}/${name} SYMBOLIC)
      endif()
    endforeach()
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
