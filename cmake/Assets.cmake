# Asset targets: each tool folder builds its outputs into ${GAME_DIR} and
# registers them here so the game (and the tests) are built after them.
function(novareth_assets name)
  add_custom_target(assets_${name} ALL DEPENDS ${ARGN})
  set_property(GLOBAL APPEND PROPERTY NOVARETH_ASSET_TARGETS assets_${name})
endfunction()

# A host tool: an executable that runs at build time. Tools do not use the
# game's Shift-JIS literals.
function(novareth_tool name)
  add_executable(${name} ${ARGN})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools/common)
endfunction()

function(novareth_finish_assets target)
  get_property(assets GLOBAL PROPERTY NOVARETH_ASSET_TARGETS)
  if(assets)
    add_dependencies(${target} ${assets})
    add_custom_target(all_assets DEPENDS ${assets})
  else()
    add_custom_target(all_assets)
  endif()
endfunction()
