#pragma once
// The benchmarks of tavelium_bench, one per first argument.

// "store": the ticket store engine on a full wheel of 49 numbers taken 6.
int RunStoreBench();
// "filter": the filtering run with twenty filters on the same wheel.
int RunFilterBench();
// "filterblock": the same twenty filters asked about blocks of the wheel on one thread.
int RunFilterBlockBench();
// "tools": check winnings and combination statistics on the same wheel.
int RunToolsBench();
// "defaults": default conditions of the fifty simple filters over 50 and 2,000 drawings.
int RunDefaultsBench();
// "statistics": every statistics analysis page over 2,000 and 10,000 drawings.
int RunStatisticsBench();
// "bonus": bonus numbers attached In turn and at Random to the same wheel.
int RunBonusBench();
// "generators": a Position build of 7,529,536 lines, 1,000 random lines and the
// past-drawing pickers over 5,000 drawings.
int RunGeneratorsBench();
// "prediction": the prediction window's trend, backtest, grid fit and the window
// itself over 2,000 drawings.
int RunPredictionBench();
