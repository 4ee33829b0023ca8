# Writes the site's service worker, sw.js, from web/sw.js.in: the site's
# files, and a version made of their contents, so that every change of any
# of them makes a new worker. Run by the web build:
#
#   cmake -DSITE=<site folder> -DTEMPLATE=<sw.js.in> -DFILES=<file;...> -P WriteServiceWorker.cmake
set(contents "")
set(names "")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND names "\"${file}\", ")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 DATEWHEEL_SITE_VERSION)
string(REGEX REPLACE ", $" "" DATEWHEEL_SITE_FILES "${names}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
