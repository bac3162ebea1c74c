# What every target shares: the include root, the light libraries and one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Boost::headers Threads::Threads)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_EXPLICIT_CTOR)

set(BRONTEL_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${BRONTEL_EMPTY_SOURCE} CONTENT "")

add_library(precompiled OBJECT ${BRONTEL_EMPTY_SOURCE})
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# brontel_folder(game/model ON <folders below> USES <libraries>) makes the library game_model.
function(brontel_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;USES")
  string(REPLACE "/" "_" name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${BRONTEL_EMPTY_SOURCE})
  target_link_libraries(${name} PUBLIC common ${arg_ON} PRIVATE ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# brontel_program(name SOURCES <files or patterns> LINKS <targets>)
function(brontel_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE common ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
endfunction()
