// A message box suspends the program by unwinding its stack (Asyncify), and only the calls
// named in ASYNCIFY_ONLY (backend.cmake) can unwind. A call on the way from a page event to the
// box that is missing there goes on running instead: the code after the box would run before
// the box is answered, and again after it. Every call of the program into the page but the
// box's own therefore fails loudly while the program unwinds.
(function() {
  var library = LibraryManager.library;
  // The error's stack names the call.
  library.$TamrelDom.refuseWhileUnwinding = function() {
    if (Asyncify.state === Asyncify.State.Unwinding)
      throw new Error('The page was called while a message box suspends the program: a call on ' +
                      'the way from the page to the box is missing from ASYNCIFY_ONLY');
  };
  Object.keys(library).forEach(function(name) {
    if (!name.startsWith('tamrel_dom_') || name === 'tamrel_dom_message' ||
        typeof library[name] !== 'function')
      return;
    var source = library[name].toString();
    var body = source.indexOf('{') + 1;
    library[name] = eval('(' + source.slice(0, body) + 'TamrelDom.refuseWhileUnwinding();' +
                         source.slice(body) + ')');
    library[name + '__deps'] = (library[name + '__deps'] || []).concat('$TamrelDom');
  });
})();
