# `cmake --install` lays out bin/kestrane and share/kestrane, which find each other under any prefix.
install(TARGETS kestrane RUNTIME DESTINATION bin)
install(DIRECTORY ${KESTRANE_ARCHIVES} DESTINATION share/kestrane)
install(DIRECTORY ${KESTRANE_ASSETS}/licences DESTINATION share/doc/kestrane)
install(FILES packaging/kestrane.desktop DESTINATION share/applications)
install(FILES content/resources/Icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kestrane.svg)
