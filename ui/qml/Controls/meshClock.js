.pragma library

// Wall-clock seconds when the first mesh loaded this library: every mesh that moves from its
// creation starts its drift here, so they all share one phase.
var sharedStart = Date.now() / 1000
