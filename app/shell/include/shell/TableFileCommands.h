#pragma once
// File > Import table... and Export table...: one table of the view's document from or to a
// CSV or JSON file, in the texts of `tillmate-cli import` and `export`. An import takes the
// whole file or nothing; a refused one lists its problems as "file:line:column: field: why".

class CTillmateView;

namespace tm_shell {

// Registers both commands with view; a view whose document holds no records gets none.
void RegisterTableFileCommands(CTillmateView& view);

}  // namespace tm_shell
