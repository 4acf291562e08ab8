# One static library per layer under src/<layer>/, its sources globbed so that
# a new file needs no edit here. A layer with no sources yet makes no target;
# the layers above it link straight through to what lies below the gap.
set(RYCAD_QT_PCH <QString> <QStringList> <QVector> <QByteArray> <QHash>)

# One precompiled header for a whole family of targets (the libraries, the
# test programs): the first target of the family compiles it, every later one
# reuses it. Made once instead of once per target, it saves a compile of some
# seconds per target on a cold build. The flags of the family agree; where a
# target adds a definition the header does not use (the widget layer's
# QT_WIDGETS_LIB), the compiler still takes it.
function(rycad_shared_pch target family)
  get_property(owner GLOBAL PROPERTY ${family})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ${family} ${target})
  endif()
endfunction()

# The inner loops of the readers' curves and fills, optimised in the
# sanitized build too: unoptimised they run twenty and more times slower
# there than anywhere a drawing is opened, and the tests that time the open
# of a file of many fills would time the build instead of the reader.
set(RYCAD_OPTIMISED_SOURCES
    src/kernel/geometry/hatch_crossings.cpp
    src/kernel/geometry/outline_cut.cpp
    src/kernel/geometry/segment_box_grid.cpp
    src/kernel/geometry/tessellate.cpp
    src/exchange/dxf/dxf_curves.cpp
    src/exchange/dxf/dxf_hatch.cpp)

function(rycad_layer name)
  # What this layer passes on to the layers above: itself, or when it is empty
  # the layers it stands on.
  set(links "")
  foreach(dep IN LISTS ARGN)
    get_property(dep_links GLOBAL PROPERTY RYCAD_LAYER_LINKS_${dep})
    list(APPEND links ${dep_links})
  endforeach()
  list(REMOVE_DUPLICATES links)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp"
       "${PROJECT_SOURCE_DIR}/src/${name}/*.h")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    set_property(GLOBAL PROPERTY RYCAD_LAYER_LINKS_${name} ${links})
    return()
  endif()

  set(target rycad_${name})
  add_library(${target} STATIC ${sources})
  if(RYCAD_SANITIZE)
    foreach(hot IN LISTS RYCAD_OPTIMISED_SOURCES)
      if(hot MATCHES "^src/${name}/")
        set_source_files_properties("${PROJECT_SOURCE_DIR}/${hot}" PROPERTIES COMPILE_OPTIONS -O1
                                    SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endif()
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${links})
  if(name STREQUAL "platform")
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Concurrent Qt6::Svg
                          Qt6::PrintSupport JPEG::JPEG ZLIB::ZLIB)
  elseif(name STREQUAL "kernel")
    target_link_libraries(${target} PRIVATE OpenGL::GLU)
  elseif(name STREQUAL "ui")
    target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::PrintSupport)
  endif()
  rycad_shared_pch(${target} RYCAD_LIBRARY_PCH ${RYCAD_QT_PCH})
  set_property(GLOBAL PROPERTY RYCAD_LAYER_LINKS_${name} ${target})
  set_property(GLOBAL APPEND PROPERTY RYCAD_LAYERS ${name})
endfunction()
