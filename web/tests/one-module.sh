#!/usr/bin/env bash
# The site ($1) holds exactly one module, named by its contents
# (calendar.<hash>.wasm); prints the site's and the module's bytes.
set -euo pipefail

site=$1
modules=("$site"/calendar.*.wasm)
if [[ ${#modules[@]} -ne 1 || ! -f ${modules[0]} ]]; then
    echo "the site has not exactly one module: ${modules[*]}" >&2
    exit 1
fi
echo "site: $(du -cb "$site"/* | tail -n 1 | cut -f 1) bytes; module $(basename "${modules[0]}"): $(stat -c %s "${modules[0]}") bytes"
