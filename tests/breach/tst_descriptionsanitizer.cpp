/*
 * Table-driven checks of sanitizeDescription and boundedDescription on breach descriptions. The
 * first table pairs raw markup with its exact sanitised output. The expected rows keep a handful
 * of inline tags and https links, written in one normal form; every other tag, attribute and
 * scheme is dropped, and stray angle brackets and ampersands are escaped. Crossed and unclosed
 * tags are balanced. The long hostile rows use inputs of about 64 K characters to show the output
 * stays the same shape however long the input. The second table cuts a description to a limit,
 * compares the cut with an ellipsis added, then sanitises the cut to show it leaves no tag,
 * entity, comment or script half-written.
 */
#include "breach/descriptionsanitizer.h"

#include <QTest>

// Breach descriptions are outside markup; what comes out is rendered as Qt's styled text.
class TestDescriptionSanitizer : public QObject
{
    Q_OBJECT

private slots:
    void hostileAndOrdinaryMarkup_data();
    void hostileAndOrdinaryMarkup();
    void cutLeavesNoMarkupHalfWritten_data();
    void cutLeavesNoMarkupHalfWritten();
};

void TestDescriptionSanitizer::hostileAndOrdinaryMarkup_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("safe");

    QTest::newRow("plain text") << "In 2024 the forum lost 2 million accounts."
                                << "In 2024 the forum lost 2 million accounts.";
    QTest::newRow("kept inline tags") << "<b>bold</b> <i>it</i> <em>em</em> <strong>st</strong>"
                                      << "<b>bold</b> <i>it</i> <em>em</em> <strong>st</strong>";
    // Tag names are lower-cased and a break is written self-closing.
    QTest::newRow("upper-case tags") << "<B>bold</B><BR>"
                                     << "<b>bold</b><br/>";
    // A closing br tag is dropped rather than read as another break.
    QTest::newRow("line breaks") << "one<br>two<br />three</br>"
                                 << "one<br/>two<br/>three";
    // Only href survives on a link; target and onclick are dropped, and the escaped ampersand
    // stays escaped.
    QTest::newRow("https link keeps only its href")
        << R"html(<a href="https://quill.example/notice?a=1&amp;b=2" target="_blank" onclick="x()">notice</a>)html"
        << R"html(<a href="https://quill.example/notice?a=1&amp;b=2">notice</a>)html";
    // Written back bare, "&copy" would be read as "©" and the link would open another address.
    QTest::newRow("an href's ampersand stays escaped")
        << R"html(<a href="https://quill.example/?x=1&amp;copy=2&amp;lt=3">q</a>)html"
        << R"html(<a href="https://quill.example/?x=1&amp;copy=2&amp;lt=3">q</a>)html";
    // A single-quoted href is written back with double quotes.
    QTest::newRow("single-quoted href") << "<a href='https://quill.example/'>q</a>"
                                        << R"html(<a href="https://quill.example/">q</a>)html";
    // A link whose scheme is not allowed loses its tag but keeps its text.
    QTest::newRow("javascript link") << R"html(<a href="javascript:alert(1)">Details</a>)html"
                                     << "Details";
    // The scheme is checked after character references are resolved, so an encoded letter cannot
    // hide it.
    QTest::newRow("entity-hidden javascript link") << R"html(<a href="&#106;avascript:alert(1)">x</a>)html"
                                                   << "x";
    // Only https links are kept; a plain http link is reduced to its text.
    QTest::newRow("http link") << R"html(<a href="http://quill.example/">q</a>)html"
                               << "q";
    QTest::newRow("link without href") << "<a name=\"top\">top</a>"
                                       << "top";
    // A quote inside the address ends it, so the whole tag, including the image inside its
    // attribute, is dropped.
    QTest::newRow("href with a quote is not an address")
        << R"html(<a href='https://q.example/"><img src="https://t.example/p.gif'>q</a>)html"
        << "q";
    QTest::newRow("remote image") << R"html(Leak<img src="https://tracker.example/pixel.gif">)html"
                                  << "Leak";
    // An image is dropped whether or not its source is quoted, leaving nothing.
    QTest::newRow("image without quotes") << "<img src=https://t.example/p.gif>"
                                          << "";
    QTest::newRow("script and its text") << "a<script>alert('x')</script>b"
                                         << "ab";
    QTest::newRow("style and its text") << "a<STYLE>p{}</style>b"
                                        << "ab";
    // An unclosed script drops everything from its opening to the end of the input.
    QTest::newRow("unclosed script") << "a<script>alert(1)html"
                                     << "a";
    QTest::newRow("attributes on kept tags") << R"html(<b style="color:red" class="x">b</b>)html"
                                             << "<b>b</b>";
    QTest::newRow("other tags dropped, text kept") << "<p>one</p><div><span>two</span></div><font color=red>3</font>"
                                                   << "onetwo3";
    QTest::newRow("nested") << "<b><i>both</i></b>"
                            << "<b><i>both</i></b>";
    // The closing b first closes the i still open inside it; the later closing i then has nothing
    // open and is dropped.
    QTest::newRow("crossed tags are closed in order") << "<b><i>x</b>y</i>"
                                                      << "<b><i>x</i></b>y";
    QTest::newRow("unclosed tags are closed at the end") << "<strong><em>open"
                                                         << "<strong><em>open</em></strong>";
    QTest::newRow("stray closing tag") << "a</b>b"
                                       << "ab";
    // A "<" that no ">" ends is escaped as text.
    QTest::newRow("broken tag is text") << "a <b b"
                                        << "a &lt;b b";
    QTest::newRow("less-than in text") << "1 < 2 and 3 > 2"
                                       << "1 &lt; 2 and 3 &gt; 2";
    QTest::newRow("comment") << "a<!-- <img src=x> -->b"
                             << "ab";
    QTest::newRow("doctype") << "<!DOCTYPE html>a"
                             << "a";
    // Quotes, numeric references and the non-breaking space become characters, while the
    // ampersand, less-than and greater-than stay escaped.
    QTest::newRow("entities") << "&quot;Q&quot; &amp; A &lt;b&gt; &#39;s &#x41; &nbsp;!"
                              << QString::fromUtf8("\"Q\" &amp; A &lt;b&gt; 's A \u00A0!");
    QTest::newRow("entity that spells a tag stays text") << "&lt;img src=x&gt;"
                                                         << "&lt;img src=x&gt;";
    // An unknown entity and a bare ampersand both get their ampersand escaped.
    QTest::newRow("unknown entity and lone ampersand") << "AT&T &bogus; &"
                                                       << "AT&amp;T &amp;bogus; &amp;";
    // 1114112 is one past the highest Unicode code point, and the second reference falls in the
    // surrogate range, so both are left as escaped text.
    QTest::newRow("out-of-range character reference") << "&#1114112;&#xD800;"
                                                      << "&amp;#1114112;&amp;#xD800;";
    // Only plain decimal digits, or hex digits after x or X, make a character reference; signs,
    // spaces, a second x or an empty body do not.
    QTest::newRow("character references that are not digits alone")
        << "&#x0x41;&#+65;&# 65;&#-65;&#x;&#;&#X4g;"
        << "&amp;#x0x41;&amp;#+65;&amp;# 65;&amp;#-65;&amp;#x;&amp;#;&amp;#X4g;";
    QTest::newRow("upper-case hex reference") << "&#X4A;&#x6b;"
                                              << "Jk";

    // Hostile markup: tags that never end, quotes that never close, ampersands without an end. Each
    // comes out as the same text a short one gives, however long it is.
    QTest::newRow("tag openings without an end") << "<a<a<a"
                                                 << "&lt;a&lt;a&lt;a";
    // The first ">" ends the whole run, read as one unknown tag and dropped.
    QTest::newRow("tag openings ended by a later tag") << "<a<a<a<b>x"
                                                       << "x";
    QTest::newRow("quote that never closes") << R"html(<a x="<b>bold</b>)html"
                                             << R"html(&lt;a x="<b>bold</b>)html";
    // The broken opening is escaped, but the b inside its quotes is a real tag, closed at the end.
    QTest::newRow("tag inside a broken tag's quotes") << "<i x='<b>'"
                                                      << "&lt;i x='<b>'</b>";
    QTest::newRow("href whose quote never closes") << R"html(<a href="https://x.example/>x)html"
                                                   << R"html(&lt;a href="https://x.example/&gt;x)html";
    // The run up to the first ">" is read as a single a tag, and its href still counts.
    QTest::newRow("broken openings before a link") << "<a <a <a href='https://x.example/'>x</a>"
                                                   << R"html(<a href="https://x.example/">x</a>)html";
    // Each stray closing i is dropped; the closing b closes the inner b, and the outer one is
    // closed at the end.
    QTest::newRow("stray closing tags among open ones") << "<b><b>x</i></i></i></b>y"
                                                        << "<b><b>x</b>y</b>";
    QTest::newRow("deep nesting closed at the end") << "<b><i><b><i>x"
                                                    << "<b><i><b><i>x</i></b></i></b>";
    // Ten digits is the longest reference accepted; the next row's eleven is rejected.
    QTest::newRow("longest character reference") << "&#0000000065;"
                                                 << "A";
    QTest::newRow("character reference one too long") << "&#00000000065;"
                                                      << "&amp;#00000000065;";
    QTest::newRow("ampersands without an end") << "&&&&amp;"
                                               << "&amp;&amp;&amp;&amp;";
    // A run of ampersands is no https address, so the link keeps only its text.
    QTest::newRow("ampersands in an href") << R"html(<a href="&&&&&&&&&&&&&&&">y</a>)html"
                                           << "y";
    // An unclosed comment drops everything after it.
    QTest::newRow("comment that never closes") << "a<!-- <b>x"
                                               << "a";
    // 32768 repeats of two characters is 65536 characters, all escaped.
    QTest::newRow("64 K of tag openings")
        << QString(QStringLiteral("<a")).repeated(32768) << QString(QStringLiteral("&lt;a")).repeated(32768);
    QTest::newRow("64 K of unclosed quotes")
        << QString(QStringLiteral("<a x=\"")).repeated(10923) << QString(QStringLiteral("&lt;a x=\"")).repeated(10923);
    // 10923 openings of three characters plus 8192 closings of four make 65537 characters; every
    // closing i is stray and dropped, and all 10923 b tags are closed at the end.
    QTest::newRow("64 K of nesting and stray closings")
        << QString(QStringLiteral("<b>")).repeated(10923) + QString(QStringLiteral("</i>")).repeated(8192)
        << QString(QStringLiteral("<b>")).repeated(10923) + QString(QStringLiteral("</b>")).repeated(10923);
}

void TestDescriptionSanitizer::hostileAndOrdinaryMarkup()
{
    QFETCH(QString, html);
    QFETCH(QString, safe);
    QCOMPARE(sanitizeDescription(html), safe);
}

void TestDescriptionSanitizer::cutLeavesNoMarkupHalfWritten_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("safe");

    const QString link = QString::fromUtf8(R"html(<a href="https://q.example/">notice</a> and more)html");
    // At a limit equal to the length, the text comes back whole with no ellipsis.
    QTest::newRow("fits") << link << link.size() << link
                          << R"html(<a href="https://q.example/">notice</a> and more)html";
    // Cut there, the opening would be text: "<a href="h…" on the page.
    QTest::newRow("inside a link's address")
        << R"html(Read <a href="https://q.example/">the notice</a>.)html" << qsizetype(12) << "Read …"
        << "Read …";
    // The 29-character opening tag plus "not" reaches 32; the sanitiser then closes the link.
    QTest::newRow("inside a link's text") << link << qsizetype(32) << R"html(<a href="https://q.example/">not…)html"
                                          << R"html(<a href="https://q.example/">not…</a>)html";
    // Nine characters stop inside the closing tag, so the cut backs up before it and the sanitiser
    // closes the b.
    QTest::newRow("inside a closing tag") << "<b>bold</b> rest" << qsizetype(9) << "<b>bold…"
                                          << "<b>bold…</b>";
    // Eight characters end inside the entity, so the cut backs up to the space before it.
    QTest::newRow("inside an entity") << "Fish &amp; chips" << qsizetype(8) << "Fish …"
                                      << "Fish …";
    // Eleven characters take the entity and the space after it whole.
    QTest::newRow("after a whole entity") << "Fish &amp; chips" << qsizetype(11) << "Fish &amp; …"
                                          << "Fish &amp; …";
    // Six characters stop inside the comment, so the cut backs up to before it.
    QTest::newRow("inside a comment") << "a<!-- note -->b" << qsizetype(6) << "a…"
                                      << "a…";
    // Ten characters stop in the script's text, so the cut backs up to before the script opens.
    QTest::newRow("inside a script") << "a<script>x()</script>b" << qsizetype(10) << "a…"
                                     << "a…";
    // Text as the sanitiser reads it, so nothing to keep whole: cut where the limit falls.
    QTest::newRow("a less-than in text") << "1 < 2 and more" << qsizetype(8) << "1 < 2 an…"
                                         << "1 &lt; 2 an…";
    // Five characters keep "AT&T " as text; the sanitiser then escapes the bare ampersand.
    QTest::newRow("a lone ampersand") << "AT&T and more" << qsizetype(5) << "AT&T …"
                                      << "AT&amp;T …";
    QTest::newRow("a tag that never ends") << "a <b b and more" << qsizetype(6) << "a <b b…"
                                           << "a &lt;b b…";
    // The cut looks a few thousand characters on for the end of a tag, no further.
    const QString far = "ab<a href=\"https://q.example/" + QString(5000, QLatin1Char('x')) + "\">x</a>";
    // The 5000 characters of the address put the tag's end past the search, so the cut stays at 12
    // and the sanitiser escapes the half tag.
    QTest::newRow("a tag that ends past where the cut looks") << far << qsizetype(12) << far.left(12) + "…"
                                                              << "ab&lt;a href=\"h…";
}

void TestDescriptionSanitizer::cutLeavesNoMarkupHalfWritten()
{
    QFETCH(QString, html);
    QFETCH(qsizetype, limit);
    QFETCH(QString, kept);
    QFETCH(QString, safe);
    // The cut is compared before sanitising, so both where it falls and how it renders are
    // checked.
    const QString bounded = boundedDescription(html, limit);
    QCOMPARE(bounded, kept);
    QCOMPARE(sanitizeDescription(bounded), safe);
}

QTEST_GUILESS_MAIN(TestDescriptionSanitizer)
#include "tst_descriptionsanitizer.moc"
