<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</context>
<context>
    <name>QObject</name>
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
    <message>
        <source>Shape Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Scale: 100 %</source>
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
</context>
</TS>
