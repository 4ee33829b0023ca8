#!/usr/bin/env bash
# Runs a test ("$@") against the site (DATEWHEEL_SITE) served by Python's
# http.server, as a static host serves it, rather than by the tests' own
# server: with DATEWHEEL_ORIGIN its address. The server is stopped after.
set -euo pipefail

work=$(mktemp -d)
server=""
trap '[[ -z $server ]] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/output"
python3 -u -m http.server 0 --bind 127.0.0.1 -d "$DATEWHEEL_SITE" >"$work/output" 2>&1 &
server=$!
exec 3<"$work/output"
# Its first line, once it listens: "Serving HTTP on 127.0.0.1 port 40123
# (http://127.0.0.1:40123/) ...".
read -r -t 30 line <&3 || { echo "python3 -m http.server did not start within 30 s" >&2; exit 1; }
port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' <<<"$line")
[[ -n $port ]] || { echo "python3 -m http.server said \"$line\", not its port" >&2; exit 1; }
# Its log of requests, read on so that the server never waits for a reader.
cat <&3 >"$work/requests.log" &
echo "the site served by python3 -m http.server at http://127.0.0.1:$port"
DATEWHEEL_ORIGIN=http://127.0.0.1:$port "$@"
