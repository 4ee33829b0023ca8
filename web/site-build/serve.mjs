// The site written from the sources and served on 127.0.0.1, as docs/web.md
// asks a static host to serve it (compressed, with its caching headers), for
// trying the page while developing:
//
//   npm run serve --prefix web [-- --port 8000 --module <calendar.wasm>]
//
// The module is the web preset's (cmake --workflow --preset web) unless
// --module names another. Run it again after a change of the sources.
import { spawnSync } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

import { serveSite } from "../tests/browser.mjs";

const { values: options } = parseArgs({
    options: {
        port: { type: "string", default: "8000" },
        module: { type: "string", default: fileURLToPath(new URL("../../build/web/web/module/calendar.wasm", import.meta.url)) },
    },
});
const site = await mkdtemp(path.join(os.tmpdir(), "datewheel-site-"));
const built = spawnSync(process.execPath, [fileURLToPath(new URL("site.mjs", import.meta.url)), options.module, site],
    { stdio: "inherit", timeout: 120_000 });
if (built.status !== 0) {
    console.error(`serve.mjs: the site could not be written (is ${options.module} built? cmake --workflow --preset web)`);
    process.exit(1);
}
const server = await serveSite({ own: true, host: true, site, port: Number(options.port) });
console.log(`serving ${site} at ${server.origin}/ (Ctrl+C stops)`);
for (const signal of ["SIGINT", "SIGTERM"]) {
    process.once(signal, async () => {
        await server.close();
        await rm(site, { recursive: true, force: true });
        process.exit(0);
    });
}
