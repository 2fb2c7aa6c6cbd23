# The engines the page is built for: the oldest that players still have at
# the table (the README says which and why), as esbuild names them. The
# page's bundles and its service worker need nothing they lack.
set(RK_PAGE_ENGINES chrome109,firefox115,safari15.4,ios15.4)
find_program(RK_ESBUILD esbuild REQUIRED)
