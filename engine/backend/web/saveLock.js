// One tab of the game saves at a time. Before the game starts, the page asks the browser for the
// save's lock: the first tab gets it and holds it for as long as it is open (the browser lets go
// when the tab closes or crashes); a second tab finds it held and plays without saving, as a
// second copy on the desktop does. A browser without locks cannot tell, and every tab saves.
Module['preRun'] = [].concat(Module['preRun'] || [], [() => {
  Module['purrzapSaveLock'] = {held: true};
  if (!navigator.locks) return;
  addRunDependency('purrzap-save-lock');
  navigator.locks.request('purrzap-save', {ifAvailable: true}, (lock) => {
    Module['purrzapSaveLock'].held = lock !== null;
    removeRunDependency('purrzap-save-lock');
    // Never settles: the lock is this tab's until it goes.
    return lock ? new Promise(() => {}) : undefined;
  }).catch((error) => {
    console.error('purrzap: the save lock cannot be asked for:', error);
    removeRunDependency('purrzap-save-lock');
  });
}]);
