// The page's side of the tests' window driver. Each action suspends the test (Asyncify) and
// is left in window.tamrelRequest for the controller (run_tests.py), which does it with real
// input through WebDriver and then resumes the test. The page's events run the window's code
// meanwhile: the test is suspended, not a call of the page, so the page takes input.

var TamrelDriverLibrary = {
  $TamrelDriver__deps: ['$TamrelDom'],
  $TamrelDriver: {
    // Leaves `request` for the controller; the test goes on once it is done.
    ask: function(request) {
      // An action asked for inside a page event, while the test is suspended already, cannot
      // suspend it again: the run ends there rather than hang.
      if (TamrelDom.driving) {
        err('driver: ' + request.kind + ' asked for while the test waits for another action');
        window.tamrelExit = 1;
        abort('driver: nested action');
      }
      return Asyncify.handleSleep(function(wakeUp) {
        TamrelDom.driving = true;
        request.resume = function() {
          window.tamrelRequest = null;
          setTimeout(function() {
            TamrelDom.driving = false;
            wakeUp();
          }, 0);
        };
        window.tamrelRequest = request;
        TamrelDriver.tell();
      });
    },
    // The controller, if it waits for the test.
    tell: function() {
      if (window.tamrelAsked)
        window.tamrelAsked();
    },
    // The promise's value, with the test suspended until it settles; 0 if it fails.
    wait: function(promise) {
      return Asyncify.handleSleep(function(wakeUp) {
        TamrelDom.driving = true;
        var done = function(value) {
          TamrelDom.driving = false;
          wakeUp(value);
        };
        promise.then(done, function(error) {
          err('driver: ' + error);
          done(0);
        });
      });
    },
    // Runs `step` as a task of the page's own, with the test suspended meanwhile.
    later: function(step) {
      return Asyncify.handleSleep(function(wakeUp) {
        TamrelDom.driving = true;
        setTimeout(function() {
          step();
          TamrelDom.driving = false;
          wakeUp();
        }, 0);
      });
    },
  },

  tamrel_driver_keys: function(key, length, modifiers, repeats) {
    return TamrelDriver.ask({kind: 'keys', key: TamrelDom.text(key, length),
                             shift: !!(modifiers & 1), ctrl: !!(modifiers & 2),
                             alt: !!(modifiers & 4), repeats: repeats});
  },
  tamrel_driver_keys__deps: ['$TamrelDriver'],

  tamrel_driver_type: function(text, length) {
    return TamrelDriver.ask({kind: 'type', text: TamrelDom.text(text, length)});
  },
  tamrel_driver_type__deps: ['$TamrelDriver'],

  tamrel_driver_click: function(control) {
    return TamrelDriver.ask({kind: 'click', element: TamrelDom.elements[control]});
  },
  tamrel_driver_click__deps: ['$TamrelDriver'],

  // What choosing the item in its drop-down does, as the page's own task.
  tamrel_driver_choose: function(owner) {
    return TamrelDriver.later(function() {
      var item = TamrelDom.elements.find(function(element) {
        return element && element.isConnected && element.tamrelOwner === owner;
      });
      TamrelDom.choose(item);
    });
  },
  tamrel_driver_choose__deps: ['$TamrelDriver'],

  // The system's clipboard, which the controller lets the test page reach: what the user
  // copied elsewhere, for a real paste key to bring in. 1 when written.
  tamrel_driver_write_clipboard: function(text, length) {
    var value = TamrelDom.text(text, length);
    return TamrelDriver.wait(navigator.clipboard.writeText(value).then(function() { return 1; }));
  },
  tamrel_driver_write_clipboard__deps: ['$TamrelDriver'],

  tamrel_driver_read_clipboard: function() {
    return TamrelDriver.wait(navigator.clipboard.readText().then(TamrelDom.copy));
  },
  tamrel_driver_read_clipboard__deps: ['$TamrelDriver'],

  tamrel_driver_settle: function() {
    return TamrelDriver.later(function() {});
  },
  tamrel_driver_settle__deps: ['$TamrelDriver'],

  tamrel_driver_colour: function(control) {
    var colour = getComputedStyle(TamrelDom.elements[control]).color;
    var parts = /rgba?\((\d+), (\d+), (\d+)/.exec(colour);
    return parts ? (Number(parts[1]) << 16) | (Number(parts[2]) << 8) | Number(parts[3]) : -1;
  },
  tamrel_driver_colour__deps: ['$TamrelDom'],

  tamrel_driver_has_focus: function(control) {
    return document.hasFocus() && document.activeElement === TamrelDom.elements[control];
  },
  tamrel_driver_has_focus__deps: ['$TamrelDom'],

  tamrel_driver_window_shown: function(form) {
    var window_ = TamrelDom.elements[form];
    return window_.isConnected && !window_.hidden && window_.getClientRects().length > 0;
  },
  tamrel_driver_window_shown__deps: ['$TamrelDom'],

  tamrel_driver_selected: function(control, length) {
    var field = TamrelDom.elements[control];
    return TamrelDom.copy(field.value.slice(field.selectionStart, field.selectionEnd), length);
  },
  tamrel_driver_selected__deps: ['$TamrelDom'],

  // A real modal box that is closed as soon as it is up, as by a user who presses OK at once.
  tamrel_driver_flash_box: function() {
    var box = document.createElement('dialog');
    box.append(document.createElement('button'));
    document.body.append(box);
    box.showModal();
    box.close();
    box.remove();
  },

  // The test program's exit code, for the controller.
  tamrel_driver_done: function(code) {
    window.tamrelExit = code;
    TamrelDriver.tell();
  },
  tamrel_driver_done__deps: ['$TamrelDriver'],
};

mergeInto(LibraryManager.library, TamrelDriverLibrary);
