# Warnings and floating-point discipline for every target. Many results are
# compared exactly, so contraction into fused multiply-adds stays off and
# -ffast-math is never used.
add_compile_options(-Wall -Wextra -ffp-contract=off)

# The test build, which CI makes, stops at the first warning of the compiler
# or the linker, in the program's code and the tests' alike, rather than
# leaving it in a log nobody reads.
option(RYCAD_WERROR "Fail the build on a compiler or linker warning" OFF)
if(RYCAD_WERROR)
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
  add_link_options(LINKER:--fatal-warnings)
endif()

# __FILE__ (Qt's debug messages carry it) names sources relative to the
# repository. A unity batch includes its sources by absolute path, so without
# the map every clone would preprocess to different text and miss the
# compiler cache that an earlier clone on the same machine filled; ccache
# hashes the option without its path.
add_compile_options("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

if(RYCAD_SANITIZE)
  # GCC leaves a double converted to an integer it cannot hold out of
  # "undefined"; the program guards every such conversion, and the check
  # holds it to that.
  set(RYCAD_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow
      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_compile_options(${RYCAD_SANITIZER_FLAGS})
  add_link_options(${RYCAD_SANITIZER_FLAGS})
  # Line tables are all a sanitizer report needs; full debug information
  # costs compile and link time on every build CI makes from scratch.
  add_compile_options(-g1)
  # The suite runs in seconds even unoptimised, while -O1 costs about a
  # quarter more compile time over the whole tree; the sanitized build is the
  # one CI makes from scratch.
endif()

if(RYCAD_FUZZ)
  # Coverage in every library, not just in the fuzz targets, so the fuzzer
  # sees its way into the readers.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  # A UBSan report ends the run and leaves its input as a finding, as it
  # stops the test build; recovering, it scrolls past in the log and the run
  # ends as if clean.
  add_compile_options(-fno-sanitize-recover=undefined)
  # Optimised a little whatever the build type: unoptimised, the readers run
  # several times slower under the sanitizers and a long campaign explores
  # that much less; line tables keep the reports readable.
  add_compile_options(-O1 -gline-tables-only)
  add_link_options(-fsanitize=address,undefined)
endif()

# Unity build: a layer's or test program's sources are compiled a few at a
# time in one unit, so the heavy headers (Qt, the canvas, GoogleTest) are
# parsed once per batch rather than once per file. Which files share a batch
# moves whenever one is added before them, so a name a file keeps to itself
# (an unnamed namespace's, a static function, a constant, a macro left
# defined) must differ from every other file's of the target and from the
# project headers' names around it; checks/file_scope_names.py, a test of
# its own, holds every target to that. Sixteen a batch built the sanitized
# tree cold on two cores in 13 min 20 s against 15 min 16 s at eight, both
# run side by side; a change then compiles sixteen sources again, not eight.
option(RYCAD_UNITY "Compile the sources of each target in batches" ON)
if(RYCAD_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()
