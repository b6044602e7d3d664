# Warnings are errors in our own targets.
function(tumbleroo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wformat=2 -Wformat-security -Werror)
endfunction()
