# Checks of the platform pieces in WebAssembly. The big numbers' tests, run by node: there a long
# has 32 bits, where the desktop's has 64, and the big numbers take other ways through GMP for
# 64-bit values.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
file(GLOB bignum_tests CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/bignum/*.cpp")
add_executable(gravetap_wasm_bignum_tests ${bignum_tests} "${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp")
target_include_directories(gravetap_wasm_bignum_tests PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(gravetap_wasm_bignum_tests PRIVATE gravetap_game gtest_main)
target_link_options(gravetap_wasm_bignum_tests PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

# The browser's HTTP requests (through its fetch), judged by web/test/http-test.mjs in Chromium.
add_executable(gravetap_wasm_http_check "${PROJECT_SOURCE_DIR}/web/test/HttpWorkerCheck.cpp")
target_link_libraries(gravetap_wasm_http_check PRIVATE gravetap_engine)
set_target_properties(gravetap_wasm_http_check PROPERTIES SUFFIX ".html")
target_link_options(gravetap_wasm_http_check PRIVATE -sENVIRONMENT=web -sFETCH=1 -sMINIFY_HTML=0)
