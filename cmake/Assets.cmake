# The programs look for assets/ and fonts/ beside themselves, or under share/makeover once installed.
# In the build folder assets/ is a link, so that an edited asset needs no build.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

function(makeover_font file folder package)
    find_file(FONT_${package} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/${folder} ${folder} TTF REQUIRED)
    configure_file(${FONT_${package}} ${CMAKE_BINARY_DIR}/fonts/${file} COPYONLY)
    # The fonts' licences ask to travel with them. Debian keeps each beside the package's other documents.
    set(licence /usr/share/doc/${package}/copyright)
    if(EXISTS ${licence})
        configure_file(${licence} ${CMAKE_BINARY_DIR}/fonts/${package}.licence COPYONLY)
    else()
        message(WARNING "${licence} is missing, so an installed game would lack the licence of ${file}")
    endif()
endfunction()

makeover_font(Quicksand-Bold.ttf quicksand fonts-quicksand)
makeover_font(DejaVuSans-Bold.ttf dejavu fonts-dejavu-core)
makeover_font(DroidSansFallbackFull.ttf droid fonts-droid-fallback)
makeover_font(NotoColorEmoji.ttf noto fonts-noto-color-emoji)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/fonts DESTINATION share/makeover)
