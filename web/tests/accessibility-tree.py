# The tables of the browser's pages as a screen reader gets them over
# AT-SPI (pyatspi, which Orca uses too): printed as JSON, for orca.mjs's
# tablesOf. Each table: its name, its row and column counts, and its
# children, each by its role with the roles of its own children.
#
#   /usr/bin/python3 web/tests/accessibility-tree.py   (on the desktop's bus)
import json

import pyatspi


def tables(accessible, depth=0):
    if accessible is None or depth > 50:
        return []
    if accessible.getRole() == pyatspi.ROLE_TABLE:
        table = accessible.queryTable()
        return [{
            "name": accessible.name,
            "rows": table.nRows,
            "columns": table.nColumns,
            "children": [{"role": child.getRoleName(), "children": [grandchild.getRoleName() for grandchild in child]}
                         for child in accessible],
        }]
    return [found for child in accessible for found in tables(child, depth + 1)]


print(json.dumps([found for application in pyatspi.Registry.getDesktop(0) for found in tables(application)]))
