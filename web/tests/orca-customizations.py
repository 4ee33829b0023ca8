# Orca loads this file from its settings folder when it starts (as a
# user's own customizations); web/tests/orca.mjs puts it there. It writes
# Orca's speech log, the log of every text that Orca hands to its speech
# server (the log that Orca's own regression tests read), to the file
# DATEWHEEL_ORCA_TRANSCRIPT names: one JSON record a line, {"time", "text"},
# written and flushed as Orca speaks, whatever becomes of the speech itself.
import json
import logging
import os


class _Record(logging.Formatter):
    def format(self, record):
        return json.dumps({"time": record.created, "text": record.getMessage()})


_handler = logging.FileHandler(os.environ["DATEWHEEL_ORCA_TRANSCRIPT"], encoding="utf-8")
_handler.setFormatter(_Record())
logging.getLogger("speech").addHandler(_handler)
