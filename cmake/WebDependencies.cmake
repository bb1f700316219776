# The browser build's libraries (emscripten): the C libraries built by tools/web/build-libs.sh
# into BF_WEB_PREFIX, under the same target names the desktop build finds on the system, so the
# modules' CMakeLists read the same for both. Included by Dependencies.cmake.
if(NOT BF_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DBF_WEB_PREFIX=<the libraries' prefix> (tools/build-web.sh sets it)")
endif()
set(BF_WEB_INCLUDE ${BF_WEB_PREFIX}/include)
set(BF_WEB_LIB ${BF_WEB_PREFIX}/lib)

function(bf_web_library target)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEPS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDES)
    target_include_directories(${target} SYSTEM INTERFACE ${ARG_INCLUDES})
  endif()
  foreach(lib ${ARG_LIBS})
    if(NOT EXISTS ${BF_WEB_LIB}/lib${lib}.a)
      message(FATAL_ERROR "${BF_WEB_LIB}/lib${lib}.a is missing: run tools/build-web.sh")
    endif()
    target_link_libraries(${target} INTERFACE ${BF_WEB_LIB}/lib${lib}.a)
  endforeach()
  if(ARG_DEPS)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

bf_web_library(nlohmann_json::nlohmann_json INCLUDES ${BF_WEB_INCLUDE})
bf_web_library(glm::glm INCLUDES ${BF_WEB_INCLUDE})
bf_web_library(CLI11::CLI11 INCLUDES ${BF_WEB_INCLUDE})
bf_web_library(PkgConfig::STB INCLUDES ${BF_WEB_INCLUDE} LIBS stb)
bf_web_library(PkgConfig::BULLET INCLUDES ${BF_WEB_INCLUDE}/bullet LIBS BulletDynamics BulletCollision LinearMath)
bf_web_library(SDL2::SDL2 INCLUDES ${BF_WEB_INCLUDE}/SDL2 LIBS SDL2)
bf_web_library(SDL2_ttf::SDL2_ttf INCLUDES ${BF_WEB_INCLUDE}/SDL2 LIBS SDL2_ttf freetype DEPS SDL2::SDL2)
bf_web_library(SDL2_mixer::SDL2_mixer INCLUDES ${BF_WEB_INCLUDE}/SDL2 LIBS SDL2_mixer DEPS SDL2::SDL2)
# The browser gives WebGL 2 (no loader), has no X server, and HTTP goes through its fetch.
bf_web_library(PkgConfig::EPOXY)
bf_web_library(PkgConfig::X11)
bf_web_library(CURL::libcurl)
bf_web_library(Threads::Threads)

# Coroutines resume each other by tail calls (symmetric transfer); the game throws and catches.
# libc++ 13 has the coroutine types only in <experimental/coroutine>, which clang 14 warns about.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
