#!/usr/bin/env bash
# Installs the npm packages of web/ (esbuild, which ships the page, the
# browser drivers, axe-core, Lighthouse, ESLint, TypeScript) as
# package-lock.json pins them, with `npm ci`: once for a lock file, which the
# stamp in node_modules names, so that a later call finds them ready.
#
#   web/install-packages.sh
#
# Node trusts only its own certificate authorities unless told otherwise;
# npm reaches the registry with the ones this system trusts.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

stamp=node_modules/.datewheel-lock
if [[ -f $stamp ]] && [[ $(cat "$stamp") == "$(sha256sum <package-lock.json)" ]]; then
    exit 0
fi
if [[ -z ${NODE_EXTRA_CA_CERTS:-} && -f /etc/ssl/certs/ca-certificates.crt ]]; then
    export NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt
fi
command -v npm >/dev/null || { echo "web/install-packages.sh: no npm (apt-get install npm)" >&2; exit 2; }
npm ci --no-audit --no-fund
sha256sum <package-lock.json >"$stamp"
