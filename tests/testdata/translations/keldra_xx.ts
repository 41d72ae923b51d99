<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx">
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file!</source>
        <translation type="unfinished">Datei kann nicht</translation>
    </message>
    <message>
        <source>Delete category &apos;%1&apos;. Are you sure?</source>
        <translation>Kategorie löschen. Sicher?</translation>
    </message>
    <message>
        <source>Wallet is locked!</source>
        <translation>Brieftasche %1 ist gesperrt!</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cards to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Karte nach „%1“ exportiert.</numerusform>
            <numerusform>%n Karten nach „%1“ exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Extras</translation>
    </message>
</context>
</TS>
