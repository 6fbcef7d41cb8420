// The page side of the web backend: the window's elements and the keys and clicks reported to
// the layer (the desktop's side is desktop.js). Controls are numbered handles; the layer's
// objects arrive as pointers and go back into the program's exported calls.
//
// The program runs one call at a time. A message box suspends the running call (Asyncify)
// until the box is closed; meanwhile, and while a call runs, nothing else enters the program.

var TamrelDomLibrary = {
  $TamrelDom__deps: ['malloc'],
  $TamrelDom: {
    elements: [null],
    busy: false,
    // A test's driver suspends the test, not a call of the page: the page's events go on.
    driving: false,
    mouseDownOn: null,
    away: false,
    // The text of the key last let through to its field, which the field inserts itself.
    keyText: null,
    form: null,
    menus: [],
    openMenu: null,
    shortCuts: [],
    faceColor: '#f0f0f0',

    madeCount: 0,
    // The window's elements are in the page from the start, written when it was built by the
    // same program (window_markup.js), each numbered as it was made: the program takes them
    // over in the same order. Made afresh where the page has none.
    made: function(tag) {
      var number = String(++TamrelDom.madeCount);
      var ready = document.querySelector('[data-made="' + number + '"]');
      if (ready)
        return ready;
      var element = document.createElement(tag);
      element.setAttribute('data-made', number);
      return element;
    },
    // Puts the elements into `parent` in their order, leaving those the page has there already:
    // moving an element the browser has laid out makes it lay the window out again.
    put: function(parent) {
      for (var at = 1; at < arguments.length; ++at) {
        var node = arguments[at];
        if (typeof node === 'string' || node.parentNode !== parent)
          parent.append(node);
      }
    },
    // Sets the element's text, leaving it untouched when it shows that text already.
    setText: function(element, text) {
      if (element.textContent !== text)
        element.textContent = text;
    },
    menuItems: 0,
    // The designer names the items of a menu N1, N2, ... as they are made.
    menuName: function() {
      return 'N' + ++TamrelDom.menuItems;
    },
    add: function(element) {
      TamrelDom.elements.push(element);
      return TamrelDom.elements.length - 1;
    },
    // The whole text, a NUL in it included.
    text: function(pointer, length) {
      return new TextDecoder().decode(HEAPU8.subarray(pointer, pointer + length));
    },
    // A string for the program, which frees it; its length in bytes goes to `length` if given,
    // so that a NUL in it does not end it.
    copy: function(text, length) {
      var size = lengthBytesUTF8(text) + 1;
      var pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      if (length)
        HEAPU32[length >> 2] = size - 1;
      return pointer;
    },
    // Runs `call` in the program unless it is busy; says whether it ran, and its result.
    enter: function(call) {
      if (TamrelDom.busy)
        return {ran: false};
      TamrelDom.busy = true;
      var result;
      try {
        result = call();
      } finally {
        TamrelDom.busy = TamrelDom.suspended();
      }
      return {ran: true, result: result, suspended: TamrelDom.busy};
    },
    suspended: function() {
      return !!Asyncify.currData && !TamrelDom.driving;
    },
    color: function(color) {
      color = color >>> 0;
      if ((color & 0xFF000000) >>> 0 === 0xFF000000) {
        switch (color & 0xFF) {
        case 15: return 'ButtonFace';
        case 5: return 'Window';
        default: return 'CanvasText';
        }
      }
      var hex = function(part) { return ('0' + part.toString(16)).slice(-2); };
      return '#' + hex(color & 0xFF) + hex((color >>> 8) & 0xFF) + hex((color >>> 16) & 0xFF);
    },
    // What a key types in a field, as the desktop's fields report it: printable text,
    // Backspace 8, Enter 13, Escape 27, Ctrl with a letter its control character; nothing for
    // navigation, other Ctrl combinations, and Alt or the system key (but AltGr) with any key.
    typed: function(event) {
      var thirdLevel = event.getModifierState && event.getModifierState('AltGraph');
      if (!thirdLevel && (event.altKey || event.metaKey))
        return 0;
      if (event.ctrlKey && !thirdLevel) {
        var letter = /^Key([A-Z])$/.exec(event.code);
        return letter ? letter[1].charCodeAt(0) - 64 : 0;
      }
      switch (event.key) {
      case 'Enter': return 13;
      case 'Backspace': return 8;
      case 'Escape': return 27;
      default: break;
      }
      if (!TamrelDom.character(event))
        return 0;
      var code = event.key.codePointAt(0);
      return code < 0x20 || code === 0x7F ? 0 : code;
    },
    character: function(event) {
      return Array.from(event.key).length === 1;
    },
    // The field's own handling of a key the program changed or typed after the focus moved.
    insert: function(input, code) {
      var start = input.selectionStart, end = input.selectionEnd;
      if (code === 8) {
        if (start === end && start > 0)
          start -= Array.from(input.value.slice(0, start)).pop().length;
        input.setRangeText('', start, end, 'end');
      } else if (code >= 0x20 && code !== 0x7F) {
        input.setRangeText(String.fromCodePoint(code), start, end, 'end');
      }
    },
    // A phone's keyboard for a field: the decimal keypad, nothing corrected or capitalised, and
    // an Enter labelled for moving on.
    keypad: function(field) {
      field.setAttribute('inputmode', 'decimal');
      field.setAttribute('autocapitalize', 'off');
      field.setAttribute('autocorrect', 'off');
      field.setAttribute('enterkeyhint', 'next');
    },
    // Text a keyboard inserts without key events (an on-screen keyboard's, a composition's)
    // goes through the field's filter a character at a time, as typed keys do.
    typeText: function(field, owner, text) {
      var characters = Array.from(text.replace(/\r\n?|\n/g, '\r'));
      for (var at = 0; at < characters.length && document.activeElement === field; ++at) {
        var typed = characters[at].codePointAt(0);
        if ((typed < 0x20 && typed !== 13) || typed === 0x7F)
          continue;
        var call = TamrelDom.enter(function() { return _tamrel_key_typed(owner, typed); });
        if (!call.ran || call.suspended)
          return;
        var key = call.result >>> 0;
        if (key && document.activeElement === field)
          TamrelDom.insert(field, key);
      }
    },
    // A paste or a drop is taken whole, as on the desktop; a key's own text was filtered when
    // it went down; what a composition made is put back and typed.
    watchInsertions: function(field, owner) {
      field.addEventListener('beforeinput', function(event) {
        var keyText = TamrelDom.keyText;
        TamrelDom.keyText = null;
        var breaks = event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph';
        if (event.inputType !== 'insertText' && !breaks)
          return;
        if (!breaks && (event.data === null || event.data === keyText))
          return;
        event.preventDefault();
        TamrelDom.typeText(field, owner, breaks ? '\r' : event.data);
      });
      field.addEventListener('compositionstart', function() {
        field.tamrelBefore = {text: field.value, start: field.selectionStart,
                              end: field.selectionEnd};
      });
      field.addEventListener('compositionend', function(event) {
        var before = field.tamrelBefore;
        field.tamrelBefore = null;
        if (!before)
          return;
        field.value = before.text;
        field.setSelectionRange(before.start, before.end);
        TamrelDom.typeText(field, owner, event.data || '');
      });
    },
    // Virtual key and modifiers of a key event, as the designer's shortcuts code them.
    shortCut: function(event) {
      var key = 0;
      var letter = /^(?:Key|Digit)([A-Z0-9])$/.exec(event.code);
      var functionKey = /^F([1-9]|1[0-2])$/.exec(event.key);
      if (letter)
        key = letter[1].charCodeAt(0);
      else if (functionKey)
        key = 111 + Number(functionKey[1]);
      else
        return 0;
      return key | (event.shiftKey ? 0x2000 : 0) | (event.ctrlKey ? 0x4000 : 0) |
             (event.altKey ? 0x8000 : 0);
    },
    // 0 keyboard, 1 mouse, 2 the page came back to the front (a click brings it back too).
    focusCause: function(element) {
      var returning = TamrelDom.away;
      TamrelDom.away = false;
      if (TamrelDom.mouseDownOn === element)
        return 1;
      return returning ? 2 : 0;
    },
    watchFocus: function(element, owner) {
      element.addEventListener('mousedown', function() { TamrelDom.mouseDownOn = element; });
      element.addEventListener('focus', function() {
        var cause = TamrelDom.focusCause(element);
        TamrelDom.mouseDownOn = null;
        TamrelDom.enter(function() { _tamrel_focus_arrived(owner, cause); });
      });
    },
    closeMenu: function() {
      var menu = TamrelDom.openMenu;
      if (!menu)
        return;
      TamrelDom.openMenu = null;
      menu.list.hidden = true;
      menu.bar.setAttribute('aria-expanded', 'false');
      if (menu.returnTo && menu.returnTo.isConnected)
        menu.returnTo.focus({preventScroll: true});
    },
    showMenu: function(menu) {
      TamrelDom.closeMenu();
      menu.returnTo = document.activeElement;
      TamrelDom.openMenu = menu;
      menu.list.hidden = false;
      menu.bar.setAttribute('aria-expanded', 'true');
      var first = menu.list.querySelector('[role=menuitem]');
      if (first)
        first.focus({preventScroll: true});
    },
    menuKey: function(event) {
      var menu = TamrelDom.openMenu;
      var items = Array.from(menu.list.querySelectorAll('[role=menuitem]'));
      var at = items.indexOf(document.activeElement);
      switch (event.key) {
      case 'ArrowDown':
        items[(at + 1) % items.length].focus();
        break;
      case 'ArrowUp':
        items[(at + items.length - 1) % items.length].focus();
        break;
      case 'Home':
        items[0].focus();
        break;
      case 'End':
        items[items.length - 1].focus();
        break;
      case 'Escape':
      case 'Tab':
        TamrelDom.closeMenu();
        break;
      case 'F1':
        TamrelDom.closeMenu();
        TamrelDom.enter(function() { _tamrel_context_help(); });
        break;
      case 'Enter':
      case ' ':
        if (at >= 0)
          TamrelDom.choose(items[at]);
        break;
      default:
        if (event.key.length === 1) {
          var typed = event.key.toLowerCase();
          var found = items.find(function(item) { return item.tamrelAccelerator === typed; });
          if (found)
            TamrelDom.choose(found);
        }
        return;
      }
      event.preventDefault();
    },
    choose: function(item) {
      TamrelDom.closeMenu();
      TamrelDom.enter(function() { _tamrel_menu_click(item.tamrelOwner); });
    },
    // Keys of the whole window: the menu's, the shortcuts, Tab.
    windowKey: function(event) {
      if (TamrelDom.busy) {
        event.preventDefault();
        return;
      }
      if (TamrelDom.openMenu)
        return TamrelDom.menuKey(event);
      if (event.altKey && !event.ctrlKey && event.key.length === 1) {
        var typed = event.key.toLowerCase();
        var menu = TamrelDom.menus.find(function(bar) { return bar.accelerator === typed; });
        if (menu) {
          event.preventDefault();
          TamrelDom.showMenu(menu);
          return;
        }
      }
      var shortCut = TamrelDom.shortCut(event);
      var owner = shortCut && TamrelDom.shortCuts.find(function(entry) {
        return entry.shortCut === shortCut;
      });
      if (owner) {
        event.preventDefault();
        event.stopPropagation();
        TamrelDom.enter(function() { _tamrel_menu_click(owner.item); });
        return;
      }
      if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && TamrelDom.form) {
        event.preventDefault();
        var forward = !event.shiftKey;
        TamrelDom.enter(function() { _tamrel_tab(TamrelDom.form, forward); });
      }
    },
    // The accelerator after "&", shown underlined; the rest of the caption as it is.
    caption: function(element, caption) {
      var at = caption.indexOf('&');
      if (at < 0 || at + 1 >= caption.length) {
        TamrelDom.setText(element, caption);
        return '';
      }
      var key = TamrelDom.made('u');
      var before = caption.slice(0, at), after = caption.slice(at + 2);
      if (key.parentNode !== element || element.textContent !== before + caption[at + 1] + after) {
        element.textContent = '';
        key.textContent = caption[at + 1];
        element.append(before, key, after);
      }
      return caption[at + 1].toLowerCase();
    },
    endProgram: function() {
      // Only a window that a script opened, or that has nothing to go back to, can be closed.
      if (window.opener || history.length <= 1)
        window.close();
      // A tab the user opened cannot be closed by its page.
      document.body.textContent = '';
      var ended = document.createElement('p');
      ended.id = 'ended';
      ended.setAttribute('role', 'status');
      ended.textContent = 'Программа завершена. Закройте вкладку или обновите страницу, чтобы начать заново.';
      document.body.append(ended);
    },
  },

  tamrel_dom_start: function() {
    document.addEventListener('keydown', TamrelDom.windowKey, true);
    window.addEventListener('blur', function() { TamrelDom.away = true; });
    window.addEventListener('focus', function() {
      if (document.activeElement === document.body || !document.activeElement)
        TamrelDom.away = false;
    });
    document.addEventListener('mousedown', function(event) {
      var menu = TamrelDom.openMenu;
      if (menu && !menu.bar.parentNode.contains(event.target))
        TamrelDom.closeMenu();
    });
  },
  tamrel_dom_start__deps: ['$TamrelDom'],

  // The program has made its window and taken the focus: the keys typed before go to it as soon
  // as its call has returned, as if typed again, and the page says it is ready.
  tamrel_dom_run: function() {
    var early = Module.earlyKeys || [];
    if (Module.keepEarlyKey)
      document.removeEventListener('keydown', Module.keepEarlyKey, true);
    var replay = function() {
      while (early.length) {
        if (TamrelDom.busy) {
          setTimeout(replay, 20);
          return;
        }
        var key = early.shift();
        (document.activeElement || document.body).dispatchEvent(new KeyboardEvent('keydown', {
          key: key.key, code: key.code, shiftKey: key.shiftKey, ctrlKey: key.ctrlKey,
          altKey: key.altKey, metaKey: key.metaKey, bubbles: true, cancelable: true}));
      }
      document.dispatchEvent(new Event('tamrelready'));
    };
    Promise.resolve().then(replay);
  },
  tamrel_dom_run__deps: ['$TamrelDom'],

  // The window: its face, the menu bar and the client area inside.
  tamrel_dom_form: function(owner) {
    var window_ = TamrelDom.made('div');
    window_.className = 'window';
    // The window the page already shows stays on the screen.
    if (!window_.isConnected)
      window_.hidden = true;
    var bar = TamrelDom.made('div');
    bar.id = 'MainMenu1';
    bar.className = 'menubar';
    bar.setAttribute('role', 'menubar');
    var client = TamrelDom.made('div');
    client.className = 'client';
    TamrelDom.put(window_, bar, client);
    TamrelDom.put(document.body, window_);
    TamrelDom.form = owner;
    TamrelDom.bar = bar;
    return TamrelDom.add(window_);
  },
  tamrel_dom_form__deps: ['$TamrelDom'],

  // The window's elements go, and with them its menus and shortcuts.
  tamrel_dom_drop_form: function(form) {
    var window_ = TamrelDom.elements[form];
    if (TamrelDom.openMenu && window_.contains(TamrelDom.openMenu.bar))
      TamrelDom.closeMenu();
    window_.remove();
    TamrelDom.menus = TamrelDom.menus.filter(function(menu) { return menu.bar.isConnected; });
    TamrelDom.shortCuts = TamrelDom.shortCuts.filter(function(entry) {
      return entry.element.isConnected;
    });
    if (window_.contains(TamrelDom.bar))
      TamrelDom.form = TamrelDom.bar = null;
  },
  tamrel_dom_drop_form__deps: ['$TamrelDom'],

  tamrel_dom_client: function(form) {
    return TamrelDom.add(TamrelDom.elements[form].querySelector('.client'));
  },
  tamrel_dom_client__deps: ['$TamrelDom'],

  tamrel_dom_title: function(text, length) {
    document.title = TamrelDom.text(text, length);
  },
  tamrel_dom_title__deps: ['$TamrelDom'],

  tamrel_dom_client_size: function(form, width, height) {
    var client = TamrelDom.elements[form].querySelector('.client');
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    TamrelDom.elements[form].style.width = width + 'px';
  },
  tamrel_dom_client_size__deps: ['$TamrelDom'],

  tamrel_dom_face: function(form, color) {
    TamrelDom.elements[form].style.backgroundColor = TamrelDom.color(color);
  },
  tamrel_dom_face__deps: ['$TamrelDom'],

  tamrel_dom_show_window: function(form) {
    TamrelDom.elements[form].hidden = false;
  },
  tamrel_dom_show_window__deps: ['$TamrelDom'],

  tamrel_dom_close_window: function() {
    TamrelDom.closeMenu();
    TamrelDom.endProgram();
  },
  tamrel_dom_close_window__deps: ['$TamrelDom'],

  tamrel_dom_focus_nothing: function() {
    if (document.activeElement && document.activeElement !== document.body)
      document.activeElement.blur();
  },

  tamrel_dom_menu_bar_item: function(owner, caption, length, shortCut) {
    var item = TamrelDom.made('div');
    item.className = 'menu';
    var button = TamrelDom.made('button');
    button.className = 'menutitle';
    button.tabIndex = -1;
    button.setAttribute('role', 'menuitem');
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    var list = TamrelDom.made('div');
    list.className = 'dropdown';
    list.setAttribute('role', 'menu');
    list.hidden = true;
    TamrelDom.put(item, button, list);
    TamrelDom.put(TamrelDom.bar, item);
    var menu = {bar: button, list: list, returnTo: null};
    menu.accelerator = TamrelDom.caption(button, TamrelDom.text(caption, length));
    TamrelDom.menus.push(menu);
    button.addEventListener('mousedown', function(event) {
      event.preventDefault();
      if (TamrelDom.busy)
        return;
      if (TamrelDom.openMenu === menu)
        TamrelDom.closeMenu();
      else
        TamrelDom.showMenu(menu);
    });
    if (shortCut)
      TamrelDom.shortCuts.push({shortCut: shortCut, item: owner, element: button});
    button.id = TamrelDom.menuName();
    var handle = TamrelDom.add(item);
    item.tamrelMenu = menu;
    return handle;
  },
  tamrel_dom_menu_bar_item__deps: ['$TamrelDom'],

  tamrel_dom_menu_item: function(parent, owner, caption, length, shortCut, shortCutText,
                                 shortCutLength) {
    var menu = TamrelDom.elements[parent].tamrelMenu;
    var item = TamrelDom.made('div');
    item.id = TamrelDom.menuName();
    item.className = 'menuitem';
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    var name = TamrelDom.made('span');
    item.tamrelAccelerator = TamrelDom.caption(name, TamrelDom.text(caption, length));
    var keys = TamrelDom.made('span');
    keys.className = 'shortcut';
    TamrelDom.setText(keys, TamrelDom.text(shortCutText, shortCutLength));
    if (keys.textContent)
      item.setAttribute('aria-keyshortcuts', keys.textContent.replace('Ctrl', 'Control'));
    TamrelDom.put(item, name, keys);
    item.tamrelOwner = owner;
    item.addEventListener('click', function() { TamrelDom.choose(item); });
    item.addEventListener('mouseenter', function() { item.focus({preventScroll: true}); });
    TamrelDom.put(menu.list, item);
    if (shortCut)
      TamrelDom.shortCuts.push({shortCut: shortCut, item: owner, element: item});
    return TamrelDom.add(item);
  },
  tamrel_dom_menu_item__deps: ['$TamrelDom'],

  tamrel_dom_menu_hint: function(item, hint, length) {
    var element = TamrelDom.elements[item];
    (element.tamrelMenu ? element.tamrelMenu.bar : element).dataset.hint =
        TamrelDom.text(hint, length);
  },
  tamrel_dom_menu_hint__deps: ['$TamrelDom'],

  // kind: 0 panel, 1 label, 2 field, 3 button.
  tamrel_dom_control: function(kind, parent, owner) {
    var element;
    switch (kind) {
    case 0:
      element = TamrelDom.made('div');
      element.className = 'panel';
      break;
    case 1:
      element = TamrelDom.made('div');
      element.className = 'label';
      element.setAttribute('aria-live', 'polite');
      break;
    case 2:
      element = TamrelDom.made('input');
      element.type = 'text';
      element.autocomplete = 'off';
      element.spellcheck = false;
      TamrelDom.keypad(element);
      element.addEventListener('keydown', function(event) {
        TamrelDom.keyText = null;
        if (TamrelDom.busy || TamrelDom.openMenu || event.defaultPrevented || event.isComposing)
          return;
        var typed = TamrelDom.typed(event);
        // A character with Alt or the system key types nothing, whatever the browser would do.
        if (!typed && TamrelDom.character(event))
          event.preventDefault();
        if (!typed)
          return;
        var call = TamrelDom.enter(function() { return _tamrel_key_typed(owner, typed); });
        if (!call.ran) {
          event.preventDefault();
          return;
        }
        var key = call.result >>> 0;
        // The field's own handling, but for a key replayed from before the start.
        if (!call.suspended && key === typed && typed !== 13 &&
            document.activeElement === element && event.isTrusted) {
          TamrelDom.keyText = event.key;
          return;
        }
        event.preventDefault();
        if (!call.suspended && key)
          TamrelDom.insert(element, key);
      });
      TamrelDom.watchFocus(element, owner);
      TamrelDom.watchInsertions(element, owner);
      break;
    case 3:
      element = TamrelDom.made('button');
      element.type = 'button';
      var key = function(event) {
        switch (event.key) {
        case 'Enter': return 0;
        case ' ': return 1;
        default: return 2;
        }
      };
      element.addEventListener('keydown', function(event) {
        if (TamrelDom.busy || TamrelDom.openMenu || event.defaultPrevented)
          return;
        var which = key(event), repeated = event.repeat ? 1 : 0;
        var call = TamrelDom.enter(function() {
          return _tamrel_button_key(owner, 1, which, repeated);
        });
        if (!call.ran || call.suspended || call.result)
          event.preventDefault();
      });
      element.addEventListener('keyup', function(event) {
        var which = key(event);
        var call = TamrelDom.enter(function() { return _tamrel_button_key(owner, 0, which, 0); });
        if (!call.ran || call.suspended || call.result)
          event.preventDefault();
      });
      element.addEventListener('click', function(event) {
        if (event.detail === 0)
          return;
        TamrelDom.enter(function() { _tamrel_button_click(owner); });
      });
      TamrelDom.watchFocus(element, owner);
      break;
    }
    element.style.position = 'absolute';
    TamrelDom.put(TamrelDom.elements[parent], element);
    return TamrelDom.add(element);
  },
  tamrel_dom_control__deps: ['$TamrelDom'],

  tamrel_dom_place: function(control, left, top, width, height) {
    var style = TamrelDom.elements[control].style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },
  tamrel_dom_place__deps: ['$TamrelDom'],

  tamrel_dom_show: function(control, shown) {
    TamrelDom.elements[control].hidden = !shown;
  },
  tamrel_dom_show__deps: ['$TamrelDom'],

  tamrel_dom_shown: function(control) {
    var element = TamrelDom.elements[control];
    for (; element && element !== document.body; element = element.parentElement) {
      if (element.hidden && !element.classList.contains('window'))
        return 0;
    }
    return 1;
  },
  tamrel_dom_shown__deps: ['$TamrelDom'],

  tamrel_dom_focusable: function(control) {
    var element = TamrelDom.elements[control];
    return element.isConnected && element.getClientRects().length > 0 && !element.disabled;
  },
  tamrel_dom_focusable__deps: ['$TamrelDom'],

  tamrel_dom_font: function(control, name, length, height, bold, underline, color) {
    var style = TamrelDom.elements[control].style;
    var family = TamrelDom.text(name, length);
    style.fontFamily = '"' + family + '", "Microsoft Sans Serif", Tahoma, "Liberation Sans", ' +
                       'Arimo, Arial, sans-serif';
    style.fontSize = height + 'px';
    style.fontWeight = bold ? 'bold' : 'normal';
    style.textDecoration = underline ? 'underline' : 'none';
    style.color = TamrelDom.color(color);
  },
  tamrel_dom_font__deps: ['$TamrelDom'],

  tamrel_dom_front: function(control) {
    TamrelDom.elements[control].style.zIndex = '1';
  },
  tamrel_dom_front__deps: ['$TamrelDom'],

  tamrel_dom_name: function(control, name, length) {
    var element = TamrelDom.elements[control];
    element.id = TamrelDom.text(name, length);
    if (element.tamrelCaption)
      element.tamrelCaption.htmlFor = element.id;
  },
  tamrel_dom_name__deps: ['$TamrelDom'],

  tamrel_dom_take_focus: function(control) {
    var element = TamrelDom.elements[control];
    if (document.activeElement !== element)
      element.focus({preventScroll: true});
  },
  tamrel_dom_take_focus__deps: ['$TamrelDom'],

  tamrel_dom_drop_focus: function(control) {
    var element = TamrelDom.elements[control];
    if (document.activeElement === element)
      element.blur();
  },
  tamrel_dom_drop_focus__deps: ['$TamrelDom'],

  tamrel_dom_bevels: function(control, outer, inner) {
    // 1 lowered, 2 raised.
    var light = '#fff', dark = '#a0a0a0';
    var style = TamrelDom.elements[control].style;
    style.boxSizing = 'border-box';
    style.borderStyle = outer ? 'solid' : 'none';
    style.borderWidth = '1px';
    style.borderColor = outer === 1 ? dark + ' ' + light + ' ' + light + ' ' + dark
                                    : light + ' ' + dark + ' ' + dark + ' ' + light;
    style.boxShadow = inner === 0 ? 'none'
        : inner === 1 ? 'inset 1px 1px ' + dark + ', inset -1px -1px ' + light
                      : 'inset 1px 1px ' + light + ', inset -1px -1px ' + dark;
  },
  tamrel_dom_bevels__deps: ['$TamrelDom'],

  tamrel_dom_text: function(control, length) {
    var element = TamrelDom.elements[control];
    return TamrelDom.copy(element.tagName === 'INPUT' ? element.value : element.textContent,
                          length);
  },
  tamrel_dom_text__deps: ['$TamrelDom'],

  tamrel_dom_set_text: function(control, text, length) {
    var element = TamrelDom.elements[control];
    var value = TamrelDom.text(text, length);
    if (element.tagName === 'INPUT')
      element.value = value;
    else
      TamrelDom.setText(element, value);
  },
  tamrel_dom_set_text__deps: ['$TamrelDom'],

  tamrel_dom_wrap: function(control, wrap) {
    TamrelDom.elements[control].style.whiteSpace = wrap ? 'pre-wrap' : 'pre';
  },
  tamrel_dom_wrap__deps: ['$TamrelDom'],

  tamrel_dom_selectable: function(control, selectable) {
    TamrelDom.elements[control].style.userSelect = selectable ? 'text' : 'none';
  },
  tamrel_dom_selectable__deps: ['$TamrelDom'],

  tamrel_dom_select_whole: function(control) {
    TamrelDom.elements[control].select();
  },
  tamrel_dom_select_whole__deps: ['$TamrelDom'],

  // The caption becomes the field's <label for>, and no longer a live text.
  tamrel_dom_name_by: function(edit, label) {
    var old = TamrelDom.elements[label];
    var caption = TamrelDom.made('label');
    caption.className = old.className;
    if (caption.style.cssText !== old.style.cssText)
      caption.style.cssText = old.style.cssText;
    TamrelDom.setText(caption, old.textContent);
    if (caption.parentNode === old.parentNode)
      old.remove();
    else
      old.replaceWith(caption);
    TamrelDom.elements[label] = caption;
    var field = TamrelDom.elements[edit];
    field.tamrelCaption = caption;
    if (field.id)
      caption.htmlFor = field.id;
  },
  tamrel_dom_name_by__deps: ['$TamrelDom'],

  tamrel_dom_cursor: function(control, hand) {
    TamrelDom.elements[control].style.cursor = hand ? 'pointer' : '';
  },
  tamrel_dom_cursor__deps: ['$TamrelDom'],

  tamrel_dom_caption: function(control, text, length) {
    TamrelDom.setText(TamrelDom.elements[control], TamrelDom.text(text, length));
  },
  tamrel_dom_caption__deps: ['$TamrelDom'],
};

mergeInto(LibraryManager.library, TamrelDomLibrary);
