// The main window unit.
