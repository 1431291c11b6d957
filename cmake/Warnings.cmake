# Warnings for our own targets only; third-party headers come in as system includes.
add_library(gravetap_warnings INTERFACE)
target_compile_options(gravetap_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Woverloaded-virtual)
# The desktop's compiler is the judge; the browser's (another compiler) warns, but does not stop.
if(NOT EMSCRIPTEN)
  target_compile_options(gravetap_warnings INTERFACE -Werror)
endif()
