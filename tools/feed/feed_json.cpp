/*
 * Finds one value in a JSON text by its pointer and turns it into a price under the given rules.
 * PriceInJson parses the text, Resolve walks down from the root one token at a time, and the price
 * functions take over for a number or a string. Every other outcome carries an error text.
 */
#include "feed_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>

namespace quillmark {

namespace {

std::optional<QJsonValue> Resolve(const QJsonValue& root, const std::string& pointer) {
    QJsonValue value = root;
    if (pointer.empty()) return value;
    // The leading "/" is dropped before the split, so "/a/0" becomes "a" and "0".
    const QStringList tokens = QString::fromStdString(pointer).mid(1).split(u'/');
    for (QString token : tokens) {
        // "~1" has to be replaced before "~0": "~01" stands for "~1", and the other order would
        // turn it into "/".
        token.replace(QLatin1String("~1"), QLatin1String("/"));
        token.replace(QLatin1String("~0"), QLatin1String("~"));
        if (value.isObject()) {
            const QJsonObject object = value.toObject();
            const auto it = object.constFind(token);
            if (it == object.constEnd()) return std::nullopt;
            value = *it;
        } else if (value.isArray()) {
            bool ok = false;
            const qsizetype index = token.toLongLong(&ok);
            // An array index may not have leading zeros: "0" and "10" count, "01" does not.
            const bool canonical = ok && (token == QLatin1String("0") || !token.startsWith(u'0'));
            const QJsonArray array = value.toArray();
            if (!canonical || index < 0 || index >= array.size()) return std::nullopt;
            value = array.at(index);
        } else {
            // Tokens are left but the value has nothing inside it, so the field does not exist.
            return std::nullopt;
        }
    }
    return value;
}

// Meant for values that are neither numbers nor strings, which the caller handles before.
const char* TypeName(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Null:
            return "null";
        case QJsonValue::Bool:
            return "true or false";
        case QJsonValue::Array:
            return "an array";
        case QJsonValue::Object:
            return "an object";
        default:
            return "no number";
    }
}

}  // namespace

// The result has found = false only when the pointer leads nowhere; broken JSON and a field of the
// wrong type count as found, with an error in the price.
JsonPrice PriceInJson(const QByteArray& json, const std::string& pointer, const PriceRules& rules) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return {true, {{}, "not JSON (" + error.errorString().toStdString() + ")"}};
    }
    const QJsonValue root =
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    const auto value = Resolve(root, pointer);
    if (!value) return {false, {{}, "no field " + pointer}};
    if (value->isDouble()) return {true, PriceFromNumber(value->toDouble(), rules)};
    if (value->isString()) return {true, PriceFromText(value->toString().toStdString(), rules)};
    return {true, {{}, "the field " + pointer + " is " + TypeName(*value) + ", not a price"}};
}

}  // namespace quillmark
