<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>1 Bomb</source>
        <translation>פצצה אחת</translation>
    </message>
    <message>
        <source>2 Bombs</source>
        <translation>2 פצצות</translation>
    </message>
    <message>
        <source>3 Bombs</source>
        <translation>3 פצצות</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>רמת קושי</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>ריק</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>הקדמה</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>הפסדת</translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation>הושמדו:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>חללית</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>פצצה</translation>
    </message>
    <message>
        <source>A falling bomb: shoot it before it meets the ship.</source>
        <translation>פצצה נופלת: הפילו אותה לפני שתפגע בחללית.</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>לייזר</translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation>ירייה הלייזר שלכם, בדרכה אל ראש השדה.</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>פיצוץ</translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation>המקום שבו פצצה פגעה בחללית.</translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation>פצצה פגעה בחללית. החזירו אותה למעלה בחץ למעלה.</translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation>הניקוד שלצדו סופר את הפצצות שהופלו.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation>הפצצות שהושמדו עד עכשיו.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>בניין</translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation>בניין בקו הרקיע של העיר.</translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation>התחלת סבב פצצות, השהיה, איפוס או יציאה.</translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation>רמת הקושי.</translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation>ההקדמה וחלון האודות.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>סרגל תפריטים</translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation>הפקודות של Drovana.</translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation>בוחר בפריט</translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation>גלישה: הניקוד לא יכול לעבור את 32767. הוא נשאר 32767, והמשחק נמשך.</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation>הפרויקט הזה נוצר כעבודת אמצע שנה. יש בו הרבה טיימרים ועוד דברים. כנראה היה קל יותר עם אוספים.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation>אודות Drovana</translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation>איך המשחק נוצר.</translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation>הכותרת של חלון האודות.</translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation>סוגר את חלון האודות.</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>רמת קושי</translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation>בחרו את רמת הקושי (1-5)</translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation>הקלידו רמת קושי מ-1 עד 5 ואז לחצו על אישור.</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>סמל</translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation>קסדת מתכת לפני שני להבים מוצלבים.</translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation>מה להקליד בתיבה שלמטה.</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>רמת קושי</translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation>רמה מ-1 עד 5.</translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation>שומר את הרמה שהוקלדה וסוגר את החלון.</translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation>השנה הייתה 2004...</translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation>...וזו רק דוגמה להקדמה</translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation>למה שאני יודע</translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation>כנראה אצטרך משהו טוב יותר</translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation>מצגת קצרה: ארבע שורות טקסט, זו אחר זו.</translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation>שורה מההקדמה.</translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs. F10, or Alt pressed and released alone, opens the menus.</source>
        <translation>שדה המשחק: נווטו את החללית במקשי החצים וירו בלייזר על הפצצות במקש הרווח. F10, או Alt שנלחץ ושוחרר לבדו, פותח את התפריטים.</translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound cues on or off; H tells the score and the state of play.</source>
        <translation>החללית שלכם. מקשי החצים מזיזים אותה; מקש הרווח יורה בלייזר. S מפעיל או מכבה את אותות הקול; H אומר את הניקוד ואת מצב המשחק.</translation>
    </message>
    <message>
        <source>Sound cues on.</source>
        <translation>אותות הקול פועלים.</translation>
    </message>
    <message>
        <source>Sound cues off.</source>
        <translation>אותות הקול כבויים.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>מושהה.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>ממשיכים.</translation>
    </message>
    <message>
        <source>Reset.</source>
        <translation>בוצע איפוס.</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>ניקוד: %1.</translation>
    </message>
    <message>
        <source>One bomb round.</source>
        <translation>סבב עם פצצה אחת.</translation>
    </message>
    <message>
        <source>Two bomb round.</source>
        <translation>סבב עם שתי פצצות.</translation>
    </message>
    <message>
        <source>Three bomb round.</source>
        <translation>סבב עם שלוש פצצות.</translation>
    </message>
    <message>
        <source>No round.</source>
        <translation>אין סבב.</translation>
    </message>
    <message>
        <source>One bomb round, paused.</source>
        <translation>סבב עם פצצה אחת, מושהה.</translation>
    </message>
    <message>
        <source>Two bomb round, paused.</source>
        <translation>סבב עם שתי פצצות, מושהה.</translation>
    </message>
    <message>
        <source>Three bomb round, paused.</source>
        <translation>סבב עם שלוש פצצות, מושהה.</translation>
    </message>
    <message>
        <source>No round, paused.</source>
        <translation>אין סבב, מושהה.</translation>
    </message>
    <message>
        <source>You Lose.</source>
        <translation>הפסדת.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזור</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ה&amp;עתק</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבק</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחק</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>בחר ה&amp;כל</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>drovana</name>
    <message>
        <source>--record needs a FILE</source>
        <translation>‏--record צריך קובץ</translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation>‏--replay צריך קובץ</translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation>‏--record ניתן יותר מפעם אחת</translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation>‏--replay ניתן יותר מפעם אחת</translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation>אי אפשר לתת את --record ואת --replay יחד</translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation>(ראו &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>אפשרות לא מוכרת</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>ארגומנט לא צפוי</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>אי אפשר לכתוב לפלט התקני</translation>
    </message>
    <message>
        <source>cannot open a display: the toolkit has no platform %1; unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland</source>
        <translation>אי אפשר לפתוח תצוגה: לערכת הכלים אין פלטפורמה %1; בטלו את QT_QPA_PLATFORM, או קבעו אותו ל-xcb ‏(X11) או ל-wayland</translation>
    </message>
    <message>
        <source>cannot open a display (%1): run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one</source>
        <translation>אי אפשר לפתוח תצוגה (%1): הריצו את המשחק בהפעלה של שולחן עבודה, או כוונו את DISPLAY ‏(X11) או את WAYLAND_DISPLAY ‏(Wayland) לתצוגה פועלת</translation>
    </message>
    <message>
        <source>--sound-cues needs on or off</source>
        <translation>‏--sound-cues צריך on או off</translation>
    </message>
    <message>
        <source>--sound-cues is given more than once</source>
        <translation>‏--sound-cues ניתן יותר מפעם אחת</translation>
    </message>
    <message>
        <source>--sound-cues takes on or off</source>
        <translation>‏--sound-cues מקבל on או off</translation>
    </message>
    <message>
        <source>Usage: drovana [--record FILE | --replay FILE] [--sound-cues=on|off]

Drovana is a small arcade game: steer a ship over the city at night with the arrow
keys and shoot down the falling bombs with the space bar. Rounds start from the File
menu.

The game opens its window on the desktop&apos;s display (X11 or Wayland). The toolkit&apos;s
environment variables still apply, such as QT_QPA_PLATFORM (wayland or xcb) and
QT_SCALE_FACTOR (2 doubles its size).

  --record FILE  play as usual and write everything you do into FILE as it happens,
                 with the game&apos;s state at the end; attached to a bug report, it lets
                 anyone see exactly what happened
  --replay FILE  watch a recording in the window, at its own pace; the game stays
                 open on its last frame (Ctrl+Q or the close box ends it)
  --sound-cues=on|off
                 start with the sound cues on or off; without it they play while
                 a screen reader runs (in play, S turns them on or off)
  -h, --help     print this text and exit
  -v, --version  print the version and exit
  --             end the options; the game takes nothing after them

The manual, once the game is installed: man 6 drovana
</source>
        <translation>שימוש: drovana [--record FILE | --replay FILE] [--sound-cues=on|off]

‏Drovana הוא משחק ארקייד קטן: נווטו חללית מעל העיר בלילה במקשי החצים והפילו את
הפצצות הנופלות במקש הרווח. סבבים מתחילים מתפריט „קובץ”.

המשחק פותח את החלון שלו בתצוגה של שולחן העבודה (X11 או Wayland). משתני הסביבה של
ערכת הכלים עדיין חלים, כמו QT_QPA_PLATFORM ‏(wayland או xcb) ו-QT_SCALE_FACTOR
‏(2 מכפיל את הגודל).

  --record FILE  לשחק כרגיל ולכתוב לקובץ FILE כל מה שאתם עושים, תוך כדי, ובסוף את מצב
                 המשחק; מצורף לדיווח על באג, הוא מראה לכל אחד בדיוק מה קרה
  --replay FILE  לצפות בהקלטה בחלון, בקצב שלה; המשחק נשאר פתוח על התמונה האחרונה
                 ‏(Ctrl+Q או כפתור הסגירה מסיימים אותו)
  --sound-cues=on|off
                 להתחיל עם אותות הקול פועלים או כבויים; בלעדיו הם פועלים
                 כשקורא מסך רץ (במשחק, S מפעיל או מכבה אותם)
  -h, --help     להציג טקסט זה ולצאת
  -v, --version  להציג את הגרסה ולצאת
  --             מסיים את האפשרויות; המשחק לא מקבל דבר אחריהן

המדריך, אחרי התקנת המשחק: man 6 drovana
</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>‏%1 אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>‏%1 אינו תיקייה</translation>
    </message>
    <message>
        <source>%1 may be changed by another user</source>
        <translation>‏%1 עלול להשתנות על ידי משתמש אחר</translation>
    </message>
    <message>
        <source>no sound cues: %1</source>
        <extracomment>The game&apos;s one line when it plays silent; %1 is why, one of the sound plugin&apos;s reasons (its path stands as it is).</extracomment>
        <translation>אין אותות קול: %1</translation>
    </message>
    <message>
        <source>the sound plugin %1 is not loaded: %2</source>
        <translation>תוסף הקול %1 לא נטען: %2</translation>
    </message>
    <message>
        <source>the sound plugin cannot be loaded: %1</source>
        <translation>לא ניתן לטעון את תוסף הקול: %1</translation>
    </message>
    <message>
        <source>the sound plugin is not installed at %1</source>
        <translation>תוסף הקול אינו מותקן ב-%1</translation>
    </message>
    <message>
        <source>it is in use by a game that records it</source>
        <translation>הוא בשימוש של משחק שמקליט אליו</translation>
    </message>
    <message>
        <source>no program reads the pipe (FIFO)</source>
        <translation>אף תוכנה לא קוראת מהצינור (FIFO)</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>הוא השתנה בזמן שנפתח</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>הקובץ לקריאה בלבד</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is followed only to a device or a pipe</source>
        <translation>זהו קישור סמלי, שעוקבים אחריו רק אל התקן או צינור</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>זהו שקע</translation>
    </message>
    <message>
        <source>the path holds a NUL byte</source>
        <translation>הנתיב מכיל בית NUL</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>לא ניתן לכתוב את %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the game goes on unrecorded</source>
        <translation>לא ניתן לכתוב את %1: %2; המשחק ממשיך בלי הקלטה</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the recording ends with the last input that fit, and replays to there</source>
        <translation>לא ניתן לכתוב את %1: %2; ההקלטה מסתיימת בקלט האחרון שנכנס, ומתנגנת עד שם</translation>
    </message>
</context>
<context>
    <name>drovana-script</name>
    <message>
        <source>Usage: drovana-script [SCRIPT]

Runs the game&apos;s real windows on a virtual clock, driven by the script in SCRIPT, or on
standard input without SCRIPT or with -. What the script prints goes to standard
output; status 0 when it all ran, 2 with one line on standard error at the first line
that cannot be understood.

  --language CODE  show the game in one of its translations (de, pt_BR, ...);
                   without it, in English whatever the locale
  -h, --help       print this text and exit
  -v, --version    print the version and exit
</source>
        <translation>שימוש: drovana-script [SCRIPT]

מריץ את החלונות האמיתיים של המשחק על שעון מדומה, בהנחיית התסריט שבקובץ SCRIPT, או
מהקלט התקני כשאין SCRIPT או עם -. מה שהתסריט מדפיס יוצא לפלט התקני; מצב 0 כשהכול
רץ, 2 עם שורה אחת בפלט השגיאות בשורה הראשונה שאי אפשר להבין.

  --language CODE  להציג את המשחק באחד מתרגומיו (de‏, pt_BR‏, ...);
                   בלעדיה, באנגלית בכל הגדרה אזורית
  -h, --help       להציג טקסט זה ולצאת
  -v, --version    להציג את הגרסה ולצאת
</translation>
    </message>
</context>
</TS>
