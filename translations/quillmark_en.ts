<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AlertMessage</name>
    <message>
        <source>%1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the feed has gone quiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the feed is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: signals cannot be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: signals saved again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: analysis started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: analysis stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test alert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 signals in the cool-down, this the newest)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertRules</name>
    <message>
        <source>every instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buy and sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buy only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sell only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strength %1 and up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quiet %1-%2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cool-down %1 s, repeats folded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feed stale/back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>analysis stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarms: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>data reading error! - Please set a correct path to .dat file with price...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellReversalDialog</name>
    <message>
        <source>Cell sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Zel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary &amp;Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proper&amp;ties...	Alt+Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;New Object...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid Lines	G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paper Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;ound Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To Front	Ctrl+Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To Back	Ctrl+Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Forward	Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Back	Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>             Save                    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>             Open          </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Save Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Load Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lin&amp;ks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>         Remove Signal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotification</name>
    <message>
        <source>buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, strength %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, strength %3 at %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 signals)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>Zel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zel Files (*.drw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be saved before it can be sent. Save it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot send %1: the mail client (%2) cannot be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Cannot open the history &quot;%1&quot;: cannot read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: cannot read it (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: the file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: its %2 bytes hold no whole point of %3 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: point %2 of %3 is damaged (kind %4, price %5); it is not a history of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: cannot read its column &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: cannot read its price grid &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the history whole: its price grid &quot;%1&quot; holds %2 rows, fewer than the %3 a chart needs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the journal %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hit %1 (none decided) base %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hit %1 [%2, %3] of %4 base %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               Histori                       </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <source>Where is the price file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where should the history be saved?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where is the history?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Scale: 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create object.  Make sure the object is entered in the system registry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The objects cannot be copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard&apos;s drawing objects cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Object</source>
        <comment>the edit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the history &quot;%1&quot; with &quot;%2&quot; and &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The picture is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SVG drawing is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture&apos;s format cannot be read here (%1 bytes kept).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 picture cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture, %1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>analysis stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signals %1 of %2 are in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock signals %1 of %2 (%3: %4): they are neither loaded nor saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot save signals: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write events: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no journal: the journal %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the journal: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignalCardTip</name>
    <message>
        <source>buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 at %3: not in the journal (yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 at %3, level %4, repeat %5: %6
%13 of strength %7 (%8 decided, %9 open): %10
result %11 steps after costs of %12 a trade</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <source>Summary Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary of this drawing is stored in code page %1, which this program cannot write. Only plain ASCII text can be added to it, so these fields were left as they were: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackLine</name>
    <message>
        <source>last decided: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackRecordPicture</name>
    <message>
        <source>no signal decided yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no base rate yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above the base: an edge over blind bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below the base: worse than blind bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not told apart from blind bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no decided signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 decided signals, one unit each; steps after costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>misses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:  hit %2  [%3, %4]  base %5  —  %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 decided (%2 buys, %3 sells), %4 open;  after costs of %5 steps: %6 steps (%7 per signal);  largest drawdown %8 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A signal hits when the price moves by the profit level its way before it moves so far against it. The base is a blind buy or sell at every quote. Coloured only where the 95% interval of the hit rate leaves the base out: green above, red below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No signals in the journal yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::AboutDialog</name>
    <message>
        <source>About Zel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zel Application Version 1.0.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark: trading signals learned from a live price.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::AlertsDialog</name>
    <message>
        <source>Alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No alerts: there is no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send test alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: delivered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channel is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test alert sent to %1 channel(s)...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::AlertsLink</name>
    <message>
        <source>Alerts...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::CellReversalDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::DocumentWindow</name>
    <message>
        <source>Split into rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split into columns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::MainWindow</name>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::SettingsDialog</name>
    <message>
        <source>Zel settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio alarm level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide signal strength by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profit Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Corrector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to data :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show current price with signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal exports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::ShapePropertiesPage</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::SignalBoardWindow</name>
    <message>
        <source>Zel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zel Forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track record...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zel forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals counter: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history: %1 earlier signals not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot save settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::StatisticsPage</name>
    <message>
        <source>Last Saved By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revision number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Editing Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Printed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Pages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># words:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># chars:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::SummaryPage</name>
    <message>
        <source>Application:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::SummarySheet</name>
    <message>
        <source>Document Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::TrackRecordDialog</name>
    <message>
        <source>Track record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmark::TrayIcon</name>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
