# The check that no two sources of a target, nor a source and a project
# header it reaches, give one name at file scope two meanings once a unity
# batch puts them in one unit (checks/file_scope_names.py). It reads the
# sources of every target the build compiles in batches, written here at
# configure time, and runs as a test of its own beside its self-test.
function(rycad_file_scope_names_tests)
  set(dirs "${PROJECT_SOURCE_DIR}")
  set(targets "")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(sub DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${sub})
    get_property(own DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${own})
  endwhile()
  set(listing "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT unity OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(base ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(src IN LISTS sources)
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${base}" NORMALIZE)
      # Generated sources (resources, moc output) are the tools' business.
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${src}" generated)
      if(NOT generated)
        string(APPEND listing "${target} ${src}\n")
      endif()
    endforeach()
  endforeach()
  set(manifest "${PROJECT_BINARY_DIR}/unity_batch_sources.txt")
  file(CONFIGURE OUTPUT "${manifest}" CONTENT "${listing}" @ONLY)
  add_test(NAME file_scope_names
           COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/checks/file_scope_names.py"
                   --targets "${manifest}")
  add_test(NAME file_scope_names_selftest
           COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/checks/file_scope_names_test.py")
endfunction()
