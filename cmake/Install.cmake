# `cmake --install build --prefix PREFIX`: the game runnable from anywhere.
#   PREFIX/lib/novareth/       the program with Data1/ Data2/ Data3/ Map/ and the blank Save/
#   PREFIX/bin/novareth        a link to it (the program finds its folders through the link)
#   PREFIX/share/applications/novareth.desktop, PREFIX/share/icons/hicolor/128x128/apps/novareth.png
# The installed game's folder is left without write permission: the game
# then keeps saves and screenshots in the player's $XDG_DATA_HOME/novareth/.
set(GAME_LIB lib/novareth)
install(CODE "
  set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GAME_LIB}\")
  if(EXISTS \"\${dir}\")
    execute_process(COMMAND chmod u+w \"\${dir}\" \"\${dir}/Save\")
  endif()" COMPONENT game)
install(PROGRAMS ${GAME_DIR}/novareth DESTINATION ${GAME_LIB} COMPONENT game)
install(DIRECTORY ${GAME_DIR}/Data1 ${GAME_DIR}/Data3 ${GAME_DIR}/Map DESTINATION ${GAME_LIB} COMPONENT game)
# The music on its own, so a quick install (the install test) can leave it out.
install(DIRECTORY ${GAME_DIR}/Data2 DESTINATION ${GAME_LIB} COMPONENT music)
install(DIRECTORY ${BLANK_SAVES_DIR}/ DESTINATION ${GAME_LIB}/Save COMPONENT game)
install(FILES ${NOVARETH_ICON} DESTINATION share/icons/hicolor/128x128/apps COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/novareth COMPONENT game)
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${root}/bin\" \"\${root}/share/applications\")
  file(REMOVE \"\${root}/bin/novareth\")
  execute_process(COMMAND \${CMAKE_COMMAND} -E create_symlink ../${GAME_LIB}/novareth \"\${root}/bin/novareth\")
  message(STATUS \"Installing: \${root}/bin/novareth -> ../${GAME_LIB}/novareth\")
  file(WRITE \"\${root}/share/applications/novareth.desktop\"
\"[Desktop Entry]
Type=Application
Name=NOVARETH
Comment=A tile-map role-playing game
Comment[ja]=タイルマップのロールプレイングゲーム
Exec=\${CMAKE_INSTALL_PREFIX}/bin/novareth
Icon=novareth
Terminal=false
Categories=Game;RolePlaying;
\")
  message(STATUS \"Installing: \${root}/share/applications/novareth.desktop\")
  execute_process(COMMAND chmod a-w \"\${root}/${GAME_LIB}\" \"\${root}/${GAME_LIB}/Save\")" COMPONENT game)
