# A man page per program in section 6 (games), made by help2man from its --help and --version,
# with the sections of its .h2m file.
find_program(TUMBLEROO_HELP2MAN help2man)
if(NOT TUMBLEROO_HELP2MAN)
  message(STATUS "help2man not found: no man pages are made (tools/package/deps.txt lists it)")
  return()
endif()

set(man_pages)
foreach(page "tumbleroo-desktop;tumbleroo;a one-tap timing game in a window"
             "tumbleroo-sim;tumbleroo-sim;the timing game played headless at simulated speed")
  list(GET page 0 target)
  list(GET page 1 name)
  list(GET page 2 summary)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.6)
  add_custom_command(OUTPUT ${out}.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TUMBLEROO_RELEASE_EPOCH}
            ${TUMBLEROO_HELP2MAN} --no-info --no-discard-stderr --section 6 --name ${summary}
            --include ${CMAKE_CURRENT_SOURCE_DIR}/${name}.h2m --output ${out} $<TARGET_FILE:${target}>
    COMMAND gzip -9nf ${out}
    DEPENDS ${target} ${name}.h2m
    COMMENT "Writing the man page of ${name}"
    VERBATIM)
  list(APPEND man_pages ${out}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
