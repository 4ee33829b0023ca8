# ESLint over all of web/ (the page, the module's loader, the site's build,
# the tests and the benchmarks), with the rules of web/lint/eslint.config.mjs
# and no warning let pass, as web/package.json pins it.
source checks/lib.sh

web/install-packages.sh >/dev/null
(cd web && npm run --silent lint) || fail "ESLint finds problems in web/"
echo "ESLint is clean over web/"
