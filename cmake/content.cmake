# The programs look for their content beside themselves, so they run from any working folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

find_file(QUILLFEN_FONT Lato-Black.ttf PATH_SUFFIXES share/fonts/truetype/lato REQUIRED)
configure_file(${QUILLFEN_FONT} ${PROJECT_BINARY_DIR}/fonts/Lato-Black.ttf COPYONLY)
