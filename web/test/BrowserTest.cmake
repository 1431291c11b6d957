# The browser build end to end, where the web toolchain, Chromium and node are installed (scripts/web
# installs the first two). Not under the sanitizers: the WebAssembly is the same build either way.
find_program(GRAVETAP_EMCC emcc)
find_program(GRAVETAP_CHROMIUM chromium)
find_program(GRAVETAP_NODE node)
if(GRAVETAP_EMCC AND GRAVETAP_CHROMIUM AND GRAVETAP_NODE AND NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
  add_test(NAME web.BrowserEndToEnd
           COMMAND bash ${PROJECT_SOURCE_DIR}/web/test/run ${CMAKE_CURRENT_BINARY_DIR}/web-test)
  set_tests_properties(web.BrowserEndToEnd PROPERTIES TIMEOUT 900)
endif()
