# The browser build's libraries, built by scripts/web into GRAVETAP_WEB_PREFIX, under the target names
# the desktop's packages give. The header-only libraries come from the desktop's packages.
set(GRAVETAP_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the browser's libraries")
if(NOT EXISTS "${GRAVETAP_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "GRAVETAP_WEB_PREFIX (\"${GRAVETAP_WEB_PREFIX}\") holds no libraries: build with scripts/web")
endif()

# Only these folders of /usr/include, never the whole of it: its C library is not the browser's.
set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(folder glm nlohmann fmt spdlog)
  if(NOT EXISTS "${host_headers}/${folder}")
    file(CREATE_LINK "/usr/include/${folder}" "${host_headers}/${folder}" SYMBOLIC)
  endif()
endforeach()

function(gravetap_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES;LIBRARIES;DEFINITIONS")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${arg_INCLUDES})
  target_link_libraries(${name} INTERFACE ${arg_LIBRARIES})
  target_compile_definitions(${name} INTERFACE ${arg_DEFINITIONS})
endfunction()

set(prefix "${GRAVETAP_WEB_PREFIX}")
gravetap_web_library(PkgConfig::GMP INCLUDES "${prefix}/include"
                     LIBRARIES ${prefix}/lib/libgmpxx.a ${prefix}/lib/libgmp.a)
gravetap_web_library(PkgConfig::BULLET INCLUDES "${prefix}/include/bullet"
                     LIBRARIES ${prefix}/lib/libBulletDynamics.a ${prefix}/lib/libBulletCollision.a
                     ${prefix}/lib/libLinearMath.a)
gravetap_web_library(PkgConfig::HTTPLIB)
gravetap_web_library(glm::glm INCLUDES "${host_headers}")
gravetap_web_library(nlohmann_json::nlohmann_json INCLUDES "${host_headers}")
gravetap_web_library(fmt::fmt INCLUDES "${host_headers}" DEFINITIONS FMT_HEADER_ONLY=1)
gravetap_web_library(spdlog::spdlog INCLUDES "${host_headers}" LIBRARIES fmt::fmt)
gravetap_web_library(SDL2::SDL2 INCLUDES ${prefix}/include/SDL2 ${prefix}/include
                     LIBRARIES ${prefix}/lib/libSDL2.a)
gravetap_web_library(SDL2_ttf::SDL2_ttf LIBRARIES ${prefix}/lib/libSDL2_ttf.a ${prefix}/lib/libfreetype.a SDL2::SDL2)
gravetap_web_library(SDL2_mixer::SDL2_mixer LIBRARIES ${prefix}/lib/libSDL2_mixer.a SDL2::SDL2)
gravetap_web_library(SDL2_image::SDL2_image LIBRARIES ${prefix}/lib/libSDL2_image.a SDL2::SDL2)

# Stand-ins for the parts of C++20 the toolchain's library does not have yet, found before its own.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/cmake/web-compat")

# Exceptions carry the game's start errors and refused commands, as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
