# Warnings and floating-point discipline for every target. Many results are
# compared exactly, so contraction into fused multiply-adds stays off and
# -ffast-math is never used.
add_compile_options(-Wall -Wextra -ffp-contract=off)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

if(RYCAD_SANITIZE)
  set(RYCAD_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${RYCAD_SANITIZER_FLAGS})
  add_link_options(${RYCAD_SANITIZER_FLAGS})
  # The suite runs in seconds even unoptimised, while -O1 costs about a
  # quarter more compile time over the whole tree; the sanitized build is the
  # one CI makes from scratch.
endif()

if(RYCAD_FUZZ)
  # Coverage in every library, not just in the fuzz targets, so the fuzzer
  # sees its way into the readers.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
