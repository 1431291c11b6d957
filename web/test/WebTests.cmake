# The browser build's tests, where the web toolchain, Chromium and node are installed (scripts/web
# installs the first two): the build itself (scripts/web --build-only, cached), the big numbers'
# tests in WebAssembly, the browser's HTTP requests and the page in headless Chromium. Not under the sanitizers: the
# WebAssembly is the same build either way.
find_program(GRAVETAP_EMCC emcc)
find_program(GRAVETAP_CHROMIUM chromium)
find_program(GRAVETAP_NODE node)
if(GRAVETAP_EMCC AND GRAVETAP_CHROMIUM AND GRAVETAP_NODE AND NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
  set(web_build "${PROJECT_SOURCE_DIR}/build/web")
  add_test(NAME web.Build COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/web" --build-only)
  set_tests_properties(web.Build PROPERTIES FIXTURES_SETUP WebBuild TIMEOUT 1800)
  # This emscripten's script fetches its .wasm with node's fetch when there is one, which takes no paths.
  add_test(NAME web.BigNumbersInWasm
           COMMAND "${GRAVETAP_NODE}" --no-experimental-fetch "${web_build}/gravetap_wasm_bignum_tests.js")
  add_test(NAME web.BrowserEndToEnd
           COMMAND "${GRAVETAP_NODE}" "${PROJECT_SOURCE_DIR}/web/test/browser-test.mjs"
                   "${web_build}/app/web/site" "${CMAKE_CURRENT_BINARY_DIR}/web-test")
  add_test(NAME web.HttpInTheBrowser
           COMMAND "${GRAVETAP_NODE}" "${PROJECT_SOURCE_DIR}/web/test/http-test.mjs" "${web_build}")
  set_tests_properties(web.BigNumbersInWasm web.BrowserEndToEnd web.HttpInTheBrowser
                       PROPERTIES FIXTURES_REQUIRED WebBuild TIMEOUT 300)
endif()
