<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>1 Bomb</source>
        <translation>爆弾1個</translation>
    </message>
    <message>
        <source>2 Bombs</source>
        <translation>爆弾2個</translation>
    </message>
    <message>
        <source>3 Bombs</source>
        <translation>爆弾3個</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>イントロ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation>撃墜数:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>船</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>爆弾</translation>
    </message>
    <message>
        <source>A falling bomb: shoot it before it meets the ship.</source>
        <translation>落ちてくる爆弾。船に当たる前に撃ち落としてください。</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>レーザー</translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation>フィールドの上へ昇っていくレーザー。</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>爆発</translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation>爆弾が船に当たった場所。</translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation>爆弾が船に当たりました。上矢印キーで船を戻してください。</translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation>隣の数字は撃ち落とした爆弾の数です。</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation>これまでに撃ち落とした爆弾の数。</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>ビル</translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation>夜の街並みのビル。</translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation>爆弾のラウンドを始める、一時停止、リセット、終了。</translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation>難易度。</translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation>イントロとゲームの情報。</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>メニューバー</translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation>Drovana のコマンド。</translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation>項目を選びます</translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation>オーバーフロー: スコアは 32767 より先に数えられません。32767 のまま、ゲームは続きます。</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation>中間課題として作ったゲームです。タイマーなどを多用しています。コレクションを使えば楽だったかも。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation>Drovana について</translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation>ゲームの作られ方。</translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation>情報ウィンドウの見出し。</translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation>情報ウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation>難易度を選んでください (1-5)</translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation>1 から 5 の難易度を入力して OK を押してください。</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>紋章</translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation>交差した二本の刃の前の金属のかぶと。</translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation>下の欄に入力する内容。</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation>1 から 5 のレベル。</translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation>入力したレベルを保存してウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation>時は2004年...</translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation>...これはイントロのほんの一例</translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation>僕にできること</translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation>もっと良いものが必要だろう</translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation>短いスライドショー: 4行のテキストが1行ずつ表示されます。</translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation>イントロの1行。</translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs. F10, or Alt pressed and released alone, opens the menus.</source>
        <translation>プレイフィールド: 矢印キーで船を動かし、スペースキーで爆弾にレーザーを撃ちます。F10 キー、または Alt キーだけを押して離すと、メニューが開きます。</translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound cues on or off; H tells the score and the state of play.</source>
        <translation>あなたの船。矢印キーで動き、スペースキーでレーザーを撃ちます。S キーで合図音をオン/オフし、H キーでスコアとゲームの状況を読み上げます。</translation>
    </message>
    <message>
        <source>Sound cues on.</source>
        <translation>合図音オン。</translation>
    </message>
    <message>
        <source>Sound cues off.</source>
        <translation>合図音オフ。</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>一時停止しました。</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>再開しました。</translation>
    </message>
    <message>
        <source>Reset.</source>
        <translation>リセットしました。</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>スコア %1。</translation>
    </message>
    <message>
        <source>One bomb round.</source>
        <translation>爆弾1個のラウンド。</translation>
    </message>
    <message>
        <source>Two bomb round.</source>
        <translation>爆弾2個のラウンド。</translation>
    </message>
    <message>
        <source>Three bomb round.</source>
        <translation>爆弾3個のラウンド。</translation>
    </message>
    <message>
        <source>No round.</source>
        <translation>ラウンドなし。</translation>
    </message>
    <message>
        <source>One bomb round, paused.</source>
        <translation>爆弾1個のラウンド、一時停止中。</translation>
    </message>
    <message>
        <source>Two bomb round, paused.</source>
        <translation>爆弾2個のラウンド、一時停止中。</translation>
    </message>
    <message>
        <source>Three bomb round, paused.</source>
        <translation>爆弾3個のラウンド、一時停止中。</translation>
    </message>
    <message>
        <source>No round, paused.</source>
        <translation>ラウンドなし、一時停止中。</translation>
    </message>
    <message>
        <source>You Lose.</source>
        <translation>負け。</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>drovana</name>
    <message>
        <source>--record needs a FILE</source>
        <translation>--record にはファイルが必要です</translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation>--replay にはファイルが必要です</translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation>--record が複数回指定されています</translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation>--replay が複数回指定されています</translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation>--record と --replay は同時に指定できません</translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation>(&apos;%1 --help&apos; を参照)</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>不明なオプション</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>予期しない引数</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>標準出力に書き込めません</translation>
    </message>
    <message>
        <source>cannot open a display: the toolkit has no platform %1; unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland</source>
        <translation>ディスプレイを開けません: ツールキットにプラットフォーム %1 がありません。QT_QPA_PLATFORM を解除するか、xcb (X11) か wayland にしてください</translation>
    </message>
    <message>
        <source>cannot open a display (%1): run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one</source>
        <translation>ディスプレイを開けません (%1): デスクトップセッションで実行するか、DISPLAY (X11) か WAYLAND_DISPLAY (Wayland) を動作中のものに設定してください</translation>
    </message>
    <message>
        <source>--sound-cues needs on or off</source>
        <translation>--sound-cues には on か off が必要です</translation>
    </message>
    <message>
        <source>--sound-cues is given more than once</source>
        <translation>--sound-cues が複数回指定されています</translation>
    </message>
    <message>
        <source>--sound-cues takes on or off</source>
        <translation>--sound-cues には on か off を指定します</translation>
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
        <translation>使い方: drovana [--record ファイル | --replay ファイル] [--sound-cues=on|off]

Drovana は小さなアーケードゲームです。矢印キーで夜の街の上の船を操り、スペース
キーで落ちてくる爆弾を撃ち落とします。ラウンドは「ファイル」メニューから始めます。

ゲームはデスクトップのディスプレイ (X11 または Wayland) にウィンドウを開きます。
QT_QPA_PLATFORM (wayland または xcb) や QT_SCALE_FACTOR (2 で大きさが2倍) など、
ツールキットの環境変数はそのまま使えます。

  --record ファイル  普段どおりに遊び、操作をすべてその場でファイルに書き込みます。
                     最後にゲームの状態も書きます。バグ報告に添えれば、何が起きた
                     かを誰でも正確に確認できます
  --replay ファイル  記録をウィンドウで、記録どおりの速さで再生します。ゲームは最後
                     の画面のまま開いています (Ctrl+Q か閉じるボタンで終了)
  --sound-cues=on|off
                     合図音をオンまたはオフにして始めます。指定しなければ、
                     スクリーンリーダーの動作中に鳴ります (プレイ中は S で切り替え)
  -h, --help         この説明を表示して終了します
  -v, --version      バージョンを表示して終了します
  --                 オプションの終わり。これ以降は何も受け付けません

インストール後のマニュアル: man 6 drovana
</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 may be changed by another user</source>
        <translation>%1 はほかのユーザーが変更できます</translation>
    </message>
    <message>
        <source>no sound cues: %1</source>
        <extracomment>The game&apos;s one line when it plays silent; %1 is why, one of the sound plugin&apos;s reasons (its path stands as it is).</extracomment>
        <translation>合図音なし: %1</translation>
    </message>
    <message>
        <source>the sound plugin %1 is not loaded: %2</source>
        <translation>サウンドプラグイン %1 は読み込まれません: %2</translation>
    </message>
    <message>
        <source>the sound plugin cannot be loaded: %1</source>
        <translation>サウンドプラグインを読み込めません: %1</translation>
    </message>
    <message>
        <source>the sound plugin is not installed at %1</source>
        <translation>サウンドプラグインが %1 にインストールされていません</translation>
    </message>
    <message>
        <source>it is in use by a game that records it</source>
        <translation>記録中のゲームが使用しています</translation>
    </message>
    <message>
        <source>no program reads the pipe (FIFO)</source>
        <translation>パイプ (FIFO) を読むプログラムがありません</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>開いている間に変わりました</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is followed only to a device or a pipe</source>
        <translation>シンボリックリンクです。リンクをたどるのはデバイスかパイプへだけです</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>ソケットです</translation>
    </message>
    <message>
        <source>the path holds a NUL byte</source>
        <translation>パスに NUL バイトが含まれています</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the game goes on unrecorded</source>
        <translation>%1 に書き込めません: %2。ゲームは記録なしで続きます</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the recording ends with the last input that fit, and replays to there</source>
        <translation>%1 に書き込めません: %2。記録は収まった最後の入力で終わり、そこまで再生できます</translation>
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
        <translation>使い方: drovana-script [スクリプト]

ゲームの本物のウィンドウを仮想の時計で動かし、スクリプトファイル、またはそれが
ないか - のときは標準入力のスクリプトで操作します。スクリプトの出力は標準出力へ。
すべて実行できれば終了コード 0、理解できない最初の行で標準エラーに1行出して 2。

  --language コード  ゲームを翻訳のひとつで表示します (de、pt_BR など)。
                     指定しなければ、ロケールにかかわらず英語です
  -h, --help         この説明を表示して終了します
  -v, --version      バージョンを表示して終了します
</translation>
    </message>
</context>
</TS>
