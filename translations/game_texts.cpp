// SPDX-License-Identifier: MIT
// The game's own texts, as the rules write them, listed for the translators: lupdate reads
// this file (it is not compiled) with the sources that translate their texts themselves.
// The windows show each text through ui/translated.h, in the context "Drovana". Each text
// here must read exactly as the rules have it; the translations' check finds one that no
// longer does as obsolete. The game's name and the controls' names are never translated.

// ---- the game window ----
//: The game window's menu: start a round, pause, reset or end the game.
QT_TRANSLATE_NOOP("Drovana", "File")
//: Menu item: puts the bombs away and the ship back in the middle; the score stays.
QT_TRANSLATE_NOOP("Drovana", "Reset")
//: Menu item: starts a round with one falling bomb.
QT_TRANSLATE_NOOP("Drovana", "1 Bomb")
//: Menu item: starts a round with two falling bombs.
QT_TRANSLATE_NOOP("Drovana", "2 Bombs")
//: Menu item: starts a round with three falling bombs.
QT_TRANSLATE_NOOP("Drovana", "3 Bombs")
//: Menu item, a verb: stops the bombs and the laser.
QT_TRANSLATE_NOOP("Drovana", "Pause")
//: Menu item, a verb: lets the paused bombs fall again (the item "Pause" becomes this).
QT_TRANSLATE_NOOP("Drovana", "Unpause")
//: Menu item, a verb: ends the game and closes its window (Ctrl+Q).
QT_TRANSLATE_NOOP("Drovana", "Exit")
//: The game window's second menu.
QT_TRANSLATE_NOOP("Drovana", "Options")
//: Menu item: opens the window to type the difficulty level in.
QT_TRANSLATE_NOOP("Drovana", "Difficulty")
//: Menu item that does nothing: it says the place is empty, as a placeholder, not a verb.
QT_TRANSLATE_NOOP("Drovana", "Empty")
//: The game window's third menu.
QT_TRANSLATE_NOOP("Drovana", "Help")
//: Menu item and the caption of the window it opens: a short slideshow of four lines.
QT_TRANSLATE_NOOP("Drovana", "Introduction")
//: Menu item and the about box's heading: the box that tells how the game was made.
QT_TRANSLATE_NOOP("Drovana", "About")
//: Shown in large letters over the field when a bomb has met the ship.
QT_TRANSLATE_NOOP("Drovana", "You Lose")
//: Beside the score, in a small box: keep it short.
QT_TRANSLATE_NOOP("Drovana", "Bombs Destroyed:")
//: F10 and Alt are the keys' names on the keyboard.
QT_TRANSLATE_NOOP("Drovana", "The play field: steer the ship with the arrow keys and fire the "
                             "laser with the space bar at the bombs. F10, or Alt pressed and "
                             "released alone, opens the menus.")
QT_TRANSLATE_NOOP("Drovana", "Ship")
//: S and H are the letter keys, the same in every language.
QT_TRANSLATE_NOOP("Drovana", "Your ship. The arrow keys move it; the space bar fires the laser. "
                             "S turns the sound cues on or off; H tells the score and the state "
                             "of play.")
QT_TRANSLATE_NOOP("Drovana", "Bomb")
QT_TRANSLATE_NOOP("Drovana", "A falling bomb: shoot it before it meets the ship.")
QT_TRANSLATE_NOOP("Drovana", "Laser")
QT_TRANSLATE_NOOP("Drovana", "Your laser shot, climbing to the top of the field.")
QT_TRANSLATE_NOOP("Drovana", "Explosion")
QT_TRANSLATE_NOOP("Drovana", "Where a bomb met the ship.")
QT_TRANSLATE_NOOP("Drovana", "A bomb met the ship. Steer it back up with the Up arrow.")
QT_TRANSLATE_NOOP("Drovana", "The score beside it counts the bombs shot down.")
//: What the screen reader says before the number: "Score 3".
QT_TRANSLATE_NOOP("Drovana", "Score")
QT_TRANSLATE_NOOP("Drovana", "Bombs destroyed so far.")
QT_TRANSLATE_NOOP("Drovana", "Building")
QT_TRANSLATE_NOOP("Drovana", "A building of the city skyline.")
QT_TRANSLATE_NOOP("Drovana", "Start a round of bombs, pause, reset or exit.")
QT_TRANSLATE_NOOP("Drovana", "The difficulty level.")
QT_TRANSLATE_NOOP("Drovana", "The introduction and the about box.")
//: What the screen reader calls the game window's menu bar.
QT_TRANSLATE_NOOP("Drovana", "Menu bar")
QT_TRANSLATE_NOOP("Drovana", "The commands of Drovana.")
//: What the screen reader says a menu item's action does.
QT_TRANSLATE_NOOP("Drovana", "Chooses the item")
//: The report when the score is full; 32767 is the largest score.
QT_TRANSLATE_NOOP(
    "Drovana", "Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.")

// ---- what the screen reader is told as the game goes ----
//: The sound cues are the short sounds that tell a player who cannot see the field where the
//: bombs are; the S key turns them on or off.
QT_TRANSLATE_NOOP("Drovana", "Sound cues on.")
QT_TRANSLATE_NOOP("Drovana", "Sound cues off.")
//: Said when the game is paused from the menu ("Pause").
QT_TRANSLATE_NOOP("Drovana", "Paused.")
//: Said when the paused game goes on ("Unpause").
QT_TRANSLATE_NOOP("Drovana", "Going on.")
//: Said when the field is reset from the menu ("Reset"); the score stays.
QT_TRANSLATE_NOOP("Drovana", "Reset.")
//: The H key tells the score and the state of play in up to three sentences, this first:
//: %1 is the score, a number. Then one of the round's sentences, then "You Lose." if the
//: loss shows: "Score 3. Two bomb round, paused. You Lose."
QT_TRANSLATE_NOOP("Drovana", "Score %1.")
//: Said when a round of one bomb starts (the menu item "1 Bomb"), and by H while it runs.
QT_TRANSLATE_NOOP("Drovana", "One bomb round.")
QT_TRANSLATE_NOOP("Drovana", "Two bomb round.")
QT_TRANSLATE_NOOP("Drovana", "Three bomb round.")
//: Said by H when no round has started since the game opened or since Reset.
QT_TRANSLATE_NOOP("Drovana", "No round.")
//: Said by H while the game is paused: the round that Unpause would go on with.
QT_TRANSLATE_NOOP("Drovana", "One bomb round, paused.")
QT_TRANSLATE_NOOP("Drovana", "Two bomb round, paused.")
QT_TRANSLATE_NOOP("Drovana", "Three bomb round, paused.")
//: Said by H when the game is paused before any round.
QT_TRANSLATE_NOOP("Drovana", "No round, paused.")
//: Said by H, last, while "You Lose" shows over the field.
QT_TRANSLATE_NOOP("Drovana", "You Lose.")

// ---- the about box ----
//: The about box's window caption, a left-over default name: translate it as the box's
//: title ("About"), not as the word "form".
QT_TRANSLATE_NOOP("Drovana", "Form1")
//: The about box's paragraph, a student's note on the game; keep its plain, modest tone.
//: "Mid-year" is the school's mid-year project.
QT_TRANSLATE_NOOP("Drovana",
                  "This project was created for the Mid-year. It was used using a lot of timers "
                  "and other things. Probably could be easier if collections were used. ")
//: The button that puts the window away (the about box, the difficulty window, the report):
//: as short as the desktop's own "OK".
QT_TRANSLATE_NOOP("Drovana", "Ok")
QT_TRANSLATE_NOOP("Drovana", "About Drovana")
QT_TRANSLATE_NOOP("Drovana", "How the game was made.")
QT_TRANSLATE_NOOP("Drovana", "The about box's heading.")
QT_TRANSLATE_NOOP("Drovana", "Puts the about box away.")

// ---- the difficulty window ----
//: The difficulty window's caption.
QT_TRANSLATE_NOOP("Drovana", "Difficulty Level")
//: The invitation above the box, a last letter missing ("leve"): write it whole, as
//: "Choose your difficulty level (1-5)".
QT_TRANSLATE_NOOP("Drovana", "Choose your Difficulty leve (1-5)")
QT_TRANSLATE_NOOP("Drovana", "Type a difficulty level from 1 to 5, then press Ok.")
QT_TRANSLATE_NOOP("Drovana", "Emblem")
QT_TRANSLATE_NOOP("Drovana", "A metal helmet before two crossed blades.")
QT_TRANSLATE_NOOP("Drovana", "What to type in the box below.")
//: The text box's name, for the screen reader.
QT_TRANSLATE_NOOP("Drovana", "Difficulty level")
QT_TRANSLATE_NOOP("Drovana", "A level from 1 to 5.")
QT_TRANSLATE_NOOP("Drovana", "Keeps the level typed and puts the window away.")
//: The difficulty box's menu (right click or the menu key), as the desktop's edit menus
//: have it: the letter after "&" is the item's key while the menu is open; each item's
//: key is different from the others'.
QT_TRANSLATE_NOOP("Drovana", "&Undo")
QT_TRANSLATE_NOOP("Drovana", "Cu&t")
QT_TRANSLATE_NOOP("Drovana", "&Copy")
QT_TRANSLATE_NOOP("Drovana", "&Paste")
QT_TRANSLATE_NOOP("Drovana", "&Delete")
QT_TRANSLATE_NOOP("Drovana", "Select &All")

// ---- the introduction ----
//: The introduction's four lines, shown one after another.
QT_TRANSLATE_NOOP("Drovana", "The Year was 2004...")
QT_TRANSLATE_NOOP("Drovana", "...and this is just an introduction example")
QT_TRANSLATE_NOOP("Drovana", "of what I can do")
QT_TRANSLATE_NOOP("Drovana", "I will probably need something better")
QT_TRANSLATE_NOOP("Drovana", "A short slideshow: four lines of text, one after another.")
QT_TRANSLATE_NOOP("Drovana", "A line of the introduction.")

// ---- the reading direction ----
//: Not a text: "LTR" for a language written left to right, "RTL" for one written right to
//: left. It mirrors the menu bar and the side windows, never the play field.
QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION")
