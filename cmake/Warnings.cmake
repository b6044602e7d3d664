# Our own targets build with the full set of warnings. They are errors where TUMBLEROO_WERROR is
# on: make test, make release and CI turn it on, so a warning never lands, while anyone else's
# build (a newer compiler that warns of more) still builds.
option(TUMBLEROO_WERROR "Treat warnings in our own code as errors" OFF)

function(tumbleroo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wformat=2 -Wformat-security $<$<BOOL:${TUMBLEROO_WERROR}>:-Werror>)
endfunction()
