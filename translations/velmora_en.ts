<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>velmora::MainWindow</name>
    <message numerus="yes">
        <source>%Ln entries need a fix</source>
        <extracomment>The status line after a preview; %Ln is the number in the user&apos;s locale.</extracomment>
        <translation>
            <numerusform>%Ln entry needs a fix</numerusform>
            <numerusform>%Ln entries need a fix</numerusform>
        </translation>
    </message>
</context>
</TS>
