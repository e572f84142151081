# The Debian package, made by CPack's DEB generator (scripts/package.sh).
# dpkg-shlibdeps reads the libraries the executable links; what Qt and Mesa
# load at run time without linking it is named below, each with its reason.

# The package's documents: the copyright file (machine-readable format) and
# the Debian changelog, whose newest entry must name the project's version.
set(FRETLY_PACKAGE_RELEASE 1)
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog FRETLY_CHANGELOG_HEAD LIMIT_COUNT 1)
if(NOT FRETLY_CHANGELOG_HEAD MATCHES "^fretly \\(${PROJECT_VERSION}-${FRETLY_PACKAGE_RELEASE}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${FRETLY_CHANGELOG_HEAD}', "
                      "not with version ${PROJECT_VERSION}-${FRETLY_PACKAGE_RELEASE}")
endif()
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(FRETLY_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${FRETLY_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${GZIP_EXECUTABLE} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${FRETLY_CHANGELOG_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(fretly_changelog ALL DEPENDS ${FRETLY_CHANGELOG_GZ})
set(FRETLY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/fretly)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${FRETLY_CHANGELOG_GZ}
        DESTINATION ${FRETLY_DOC_DIR})
# Lintian's view of what does not apply to a package made outside Debian.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME fretly)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fretly)
set(CPACK_PACKAGE_VENDOR "Fretly developers")
set(CPACK_PACKAGE_CONTACT "Fretly developers <support@fretly-tuner.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guitar tuner with an animated needle meter")
# The extended description below the summary; CPack indents its lines and
# writes the empty line between the paragraphs as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Fretly listens to a microphone or a line input, finds the fundamental of
the string being played and shows on a gliding needle how far it lies from
the target tone. It chooses the string automatically or lets you pick it,
and knows common tunings besides standard tuning; tunings of your own,
detuning, a spectrum panel and a full-screen dial are a click away.

The same program tunes in a terminal (fretly --listen) and analyses audio
files (fretly --analyze).")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Fretly developers <support@fretly-tuner.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://fretly-tuner.org)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${FRETLY_PACKAGE_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them:
# - libgl1-mesa-dri: Mesa's drivers draw the full-screen dial (OpenGL), with
#   the llvmpipe software renderer where there is no graphics card;
# - qt6-translations-l10n: Qt's own texts (standard buttons, the colour
#   dialog) in the user's language beside Fretly's translations;
# - qt6-wayland: the platform plugin of a Wayland session (without it the
#   window opens through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, qt6-translations-l10n, qt6-wayland")
# A sound server to listen to: PipeWire's pulse server or PulseAudio; the
# demo guitar and audio files do without.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pipewire-pulse | pulseaudio")
include(CPack)
